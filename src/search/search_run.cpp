#include "search/search_run.h"

#include "search/by_fields.h"
#include "search/entry_view.h"
#include "search/index_search.h"
#include "search/keyword_search.h"
#include "search/list_view.h"
#include "search/number_search.h"
#include "search/program.h"
#include "search/star_search.h"
#include "store/read_ahead.h"

namespace search {
namespace {

using Start = bool (*)(Program&);

// Each kind's criteria and walk start, in SEARCH menu order.
const Start kStarts[] = {
    start_by_fields,      // by fields
    start_star_search,    // star search
    start_free_form,      // free-form
    start_index_search,   // index
    start_number_search,  // by number
};

Start start_of(Kind kind) {
  return kStarts[static_cast<int>(kind) - 1];
}

void reset(State& st, Kind kind, View view) {
  st = State{};
  st.kind = kind;
  st.view = view;
}

// The matches in the view the search was started in, and in the other one as often as the user
// turns to it.
Leave show_matches(Program& app) {
  Leave leave = app.search.view == View::kList ? list_view(app, ListStart::kWalk) : entry_view(app);
  for (;;) {
    switch (leave) {
      case Leave::kListView:
        leave = list_view(app, ListStart::kFromEntryView);
        break;
      case Leave::kEntryView:
        leave = entry_view(app, Go::kCommands);
        break;
      default:
        return leave;
    }
  }
}

SearchEnd finish(Program& app, SearchEnd end) {
  store::stop_read_ahead(app);
  return end;
}

}  // namespace

SearchEnd run_search(Program& app, Kind kind, View view) {
  for (bool again = false;; again = true) {
    reset(app.search, kind, view);
    // Criteria asked again come on a screen of their own, the INDEX menu drawn anew there.
    app.search.menu_screen_gone = again;
    if (!start_of(kind)(app)) return finish(app, SearchEnd::kSearchMenu);
    switch (show_matches(app)) {
      case Leave::kChangeSearch:
        continue;
      case Leave::kSearchMenu:
        return finish(app, SearchEnd::kSearchMenu);
      default:
        return finish(app, SearchEnd::kMainMenu);
    }
  }
}

}  // namespace search
