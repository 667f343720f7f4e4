#pragma once
// The List view: the found list eighteen lines to a page. While the search is not complete it
// also drives the walk: a page is filled by walking until it holds eighteen lines, and paging
// past the last found line walks on. From here the user opens an entry in the Entry view, sorts
// the list by star rating once the search is complete, prints it and changes the search.

#include "search/view_step.h"

namespace search {

struct Program;

enum class ListStart {
  kWalk,           // the walk set up by the kind's criteria fills the first page
  kFromEntryView,  // the page of the entry the Entry view showed
};

Leave list_view(Program& app, ListStart start);

// The List view's screen without its lines: the frame, the heading saying how the search
// stands, the line to stop the search with and the column heading of the search's layout.
void list_screen(Program& app);

}  // namespace search
