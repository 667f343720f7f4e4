#include "search/by_fields.h"

#include "app/app.h"
#include "app/mode_letters.h"
#include "entries/entry_form.h"
#include "entries/line_rules.h"
#include "platform/keys.h"
#include "screen/line_editor.h"
#include "screen/prompts.h"
#include "search/criteria_match.h"
#include "search/walk.h"
#include "search/walk_start.h"
#include "store/title_key.h"
#include "text/text.h"

namespace search {
namespace {

bool yes(App& app, const std::string& question) {
  screen::locate(app.screen, 24, 1);
  screen::clear_rows(app, 1);
  screen::locate(app.screen, 24, 21);
  return screen::yes_no(app, question) == 'Y';
}

// Every search starts with nothing on the form and no range.
void clear_criteria(App& app) {
  for (int f = 1; f < store::kFields; ++f) app.current.field[f].clear();
  entries::State& e = app.entries;
  e.year = e.rated = e.star_rating = e.minutes = e.last_seen = {};
}

}  // namespace

void filter_questions(App& app) {
  Criteria& c = app.search.criteria;
  c.never_seen = yes(app, "Search only for videos never seen");
  c.hot_list = yes(app, "Search only for videos on Hot List");
}

Criteria take_criteria(const App& app) {
  Criteria c;
  for (int f = store::kTitle; f <= store::kLastDescription; ++f) {
    c.typed[f] = c.text[f] = app.current.field[f];
    text::key_upper_case(c.text[f]);
  }
  c.title = store::title_key(c.text[store::kTitle]);
  const entries::State& e = app.entries;
  c.year = e.year;
  c.rated = e.rated;
  c.star_rating = e.star_rating;
  c.minutes = e.minutes;
  c.last_seen = e.last_seen;
  return c;
}

bool start_by_fields(App& app) {
  app.shell.mode_letter = mode::kSearch;
  entries::form_screen(app);
  clear_criteria(app);
  screen::editing_help_line(app, screen::EditingHelp::kDoneOrCancel);
  if (screen::numbered_line_editor(app, screen::EditorStart::kWalkAllLines, store::kTitle,
                                   store::kLastDescription,
                                   entries::entry_form_lines(app)) == keys::kCtrlC)
    return false;
  app.search.criteria = take_criteria(app);
  filter_questions(app);
  const WalkStart start = fields_walk_start(app, app.search.criteria);
  start_index_walk(app, start.order, start.slots);
  app.search.walk.fields = fields_looked_at(app.search.criteria);
  return true;
}

}  // namespace search
