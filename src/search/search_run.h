#pragma once
// A search from its start to its end: the state made afresh, the kind's criteria and the start
// of its walk, then the view, as often as the user changes the search.

#include "app/search_state.h"

struct App;

namespace search {

enum class SearchEnd { kMainMenu, kSearchMenu };

// Runs a search of the kind in the view; "(C)hange search" and reentering the criteria start
// it again with the same kind and view.
SearchEnd run_search(App& app, Kind kind, View view);

}  // namespace search
