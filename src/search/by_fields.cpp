/*
 * Turns what is typed on the search form into a Criteria and starts an index walk with it. The
 * steps depend on each other: the editor fills the typed texts and ranges, take_criteria converts
 * them, the filter answers are added, and the finished criteria then decide the index, its slots
 * and the fields to look at. Ctrl-C in the editor returns before new criteria are stored.
 */
#include "search/by_fields.h"

#include "entries/entry_form.h"
#include "entries/line_rules.h"
#include "platform/keys.h"
#include "screen/line_editor.h"
#include "screen/prompts.h"
#include "search/criteria_match.h"
#include "search/program.h"
#include "search/walk.h"
#include "search/walk_start.h"
#include "store/title_key.h"
#include "text/text.h"

namespace search {
namespace {

// Row 24 is cleared from column 1 before the question goes to column 21, so no rest of the help
// line stays in front of it.
bool yes(Program& app, const std::string& question) {
  screen::locate(app.screen, 24, 1);
  screen::clear_rows(app, 1);
  screen::locate(app.screen, 24, 21);
  return screen::yes_no(app, question) == 'Y';
}

}  // namespace

void filter_questions(Program& app) {
  Criteria& c = app.search.criteria;
  c.never_seen = yes(app, "Search only for videos never seen");
  c.hot_list = yes(app, "Search only for videos on Hot List");
}

Criteria take_criteria(const store::RecordBuffer& typed, const entries::CriteriaRanges& ranges) {
  Criteria c;
  for (int f = store::kTitle; f <= store::kLastDescription; ++f) {
    c.typed[f] = c.text[f] = typed.field[f];
    text::key_upper_case(c.text[f]);
    // A range prints as the form showed it, both its values.
    if (const entries::Range* r = entries::range_of(ranges, f); r && !r->shown.empty())
      c.typed[f] = r->shown;
  }
  c.title = store::title_key(c.text[store::kTitle]);
  c.year = ranges.year;
  c.rated = ranges.rated;
  c.star_rating = ranges.star_rating;
  c.minutes = ranges.minutes;
  c.last_seen = ranges.last_seen;
  return c;
}

bool start_by_fields(Program& app) {
  entries::form_screen(app, entries::FormMode::kSearch);
  // Every search starts with nothing on the form and no range.
  store::RecordBuffer typed;
  entries::CriteriaRanges ranges;
  screen::editing_help_line(app, screen::EditingHelp::kDoneOrCancel);
  if (screen::numbered_line_editor(
          app, screen::EditorStart::kWalkAllLines, store::kTitle, store::kLastDescription,
          entries::entry_form_lines(app, {entries::FormMode::kSearch, typed, &ranges})) ==
      keys::kCtrlC)
    return false;
  // This assignment replaces the whole Criteria, so the filter questions have to come after it or
  // their answers would be lost.
  app.search.criteria = take_criteria(typed, ranges);
  filter_questions(app);
  const WalkStart start = fields_walk_start(app, app.search.criteria);
  start_index_walk(app, start.order, start.slots);
  app.search.walk.fields = fields_looked_at(app.search.criteria);
  return true;
}

}  // namespace search
