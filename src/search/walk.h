#pragma once
// The walk through the entries of a search: in index order through the chains of a slot range,
// or in entry-number order. It is a loop that runs until the next match, keeping its place in
// the search state, so that it can stop for the user and go on later from exactly there.
//
// Before every candidate the keyboard is looked at, so that Esc stops the walk at any entry;
// the screen is shown every few tens of milliseconds, not for every candidate. The entry file
// is read ahead in large pieces. A damaged chain (a link outside the entry numbers, a record
// that is not an entry, a chain that comes back to an entry it passed) shows the error window
// of a damaged record and ends the walk as a read error does, in as many steps as there are
// entries at most.

#include "search/search_state.h"
#include "store/index_slots.h"

namespace search {

struct Program;

enum class WalkEnd {
  kMatch,      // a found item was added
  kEnd,        // the order is at its end, or the early stop fired
  kEscape,     // the user pressed Esc; the walk goes on from here when asked
  kReadError,  // an entry could not be read (the user cancelled the error window) or is damaged
};

// A walk in index order 1..6 through the slot range (kept inside the index's region).
void start_index_walk(Program& app, int order, store::SlotRange slots);
// A walk in entry-number order from entry `first`.
void start_number_walk(Program& app, int first);

// Where the walk stopped, and at a match the entry it found, as read.
struct WalkStop {
  WalkEnd end = WalkEnd::kEnd;
  store::RecordBuffer entry;
};

// Goes on to the next match (Next candidate after the one read last). A star search whose walk
// of the lead's index is done asks here whether to go on over every entry, and does.
WalkStop walk_on(Program& app);

// Entry n left its place in the chains while the walk was paused (it was relinked after an
// edit, or deleted); `next_before` are its next links before. The walk goes on as if it were
// still there, and meeting it again at its new place is no damage and finds it no second time.
void entry_left_its_place(Program& app, int n,
                          const std::array<int, store::kIndexes + 1>& next_before);

}  // namespace search
