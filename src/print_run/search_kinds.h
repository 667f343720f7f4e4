#pragma once
// The searches a print run can take its entries from, in the order of the Search-from-Print
// menu: each kind's criteria screens and the criteria block its runs print. The run walks the
// index the user chose on the Print menu (a star search its lead's index, or every entry),
// only over the slots the criterion of that index's field allows.

#include "print_run/print_run.h"

namespace search {
struct Program;
}

namespace print_run {

struct SearchKind {
  // The kind's criteria screens and filter questions; false when the user cancelled.
  bool (*criteria)(search::Program&) = nullptr;
  CriteriaBlock criteria_block = nullptr;
};

// The kind of Search-from-Print menu item 1..3; null where the program cannot search by it.
const SearchKind* search_kind(int item);

// Starts the walk of a print run in the order chosen (1..6) for the criteria in app.search.
void start_print_walk(search::Program& app, int chosen_order);

}  // namespace print_run
