#include "search/search_run.h"

#include "app/app.h"
#include "search/by_fields.h"
#include "search/entry_view.h"
#include "search/keyword_search.h"
#include "search/star_search.h"
#include "store/read_ahead.h"

namespace search {
namespace {

using Start = bool (*)(App&);

// Each kind's criteria and walk start, in SEARCH menu order; null where the kind is not there
// yet.
const Start kStarts[] = {
    start_by_fields,    // by fields
    start_star_search,  // star search
    start_free_form,    // free-form
    nullptr,            // index
    nullptr,            // by number
};

Start start_of(Kind kind) {
  return kStarts[static_cast<int>(kind) - 1];
}

void reset(State& st, Kind kind, View view) {
  st = State{};
  st.kind = kind;
  st.view = view;
}

SearchEnd finish(App& app, SearchEnd end) {
  store::stop_read_ahead(app);
  app.shell.screen_frame_drawn = false;
  return end;
}

}  // namespace

bool kind_available(Kind kind) {
  return start_of(kind) != nullptr;
}

SearchEnd run_search(App& app, Kind kind, View view) {
  for (;;) {
    reset(app.search, kind, view);
    if (!kind_available(kind) || !start_of(kind)(app)) return finish(app, SearchEnd::kSearchMenu);
    switch (entry_view(app)) {
      case Leave::kChangeSearch:
        continue;
      case Leave::kSearchMenu:
        return finish(app, SearchEnd::kSearchMenu);
      case Leave::kMainMenu:
        return finish(app, SearchEnd::kMainMenu);
    }
  }
}

}  // namespace search
