#pragma once
// A search from its start to its end: the state made afresh, the kind's criteria and the start
// of its walk, then the view, as often as the user changes the search.

#include "search/search_state.h"

namespace search {

struct Program;

enum class SearchEnd { kMainMenu, kSearchMenu };

// Runs a search of the kind in the view; "(C)hange search" and reentering the criteria start
// it again with the same kind and view. It leaves the screen drawn over: the menu it returns to
// draws its screen anew.
SearchEnd run_search(Program& app, Kind kind, View view);

}  // namespace search
