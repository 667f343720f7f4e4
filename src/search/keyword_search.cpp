/*
 * Runs the free-form search from its criteria screen to the start of the walk. The line editor
 * calls keyword_line for each line, which stores the text in the search state; the lines are then
 * put in capitals, checked for content and prepared. Only after that come the filter questions and
 * the walk, whose order depends on the criteria they leave.
 */
#include "search/keyword_search.h"

#include <string>

#include "platform/keys.h"
#include "screen/heading.h"
#include "screen/keyboard_input.h"
#include "screen/line_editor.h"
#include "screen/prompts.h"
#include "search/by_fields.h"
#include "search/keyword_rules.h"
#include "search/program.h"
#include "search/walk.h"
#include "search/walk_start.h"
#include "text/text.h"

namespace search {
namespace {

constexpr int kTypingCol = 16;
constexpr int kLineLength = 50;
constexpr int kNumberCol = 11;
constexpr int kOrCol = 6;

// Select lines stand on rows 8..13, Reject lines on rows 16..21.
int row_of(int line) {
  return line <= kSelectLines ? line + 7 : line + 9;
}

void write_at(screen::Screen& s, int row, int col, const std::string& t) {
  screen::locate(s, row, col);
  screen::print(s, t);
}

void criteria_screen(Program& app) {
  screen::Screen& s = app.screen;
  screen::set_colour_role(s, screen::Role::kOrdinary);
  screen::clear_screen(s);
  screen::screen_frame(app, 22);
  screen::screen_heading(app, "FREE-FORM SEARCH");
  write_at(s, 4, 4, "Select if entry contains ...");
  write_at(s, 5, 6, "(Put criteria that must be met on same line separated by a + sign:");
  write_at(s, 6, 6, "e.g., ASTAIRE + ROGERS.  Put either/or criteria on different");
  write_at(s, 7, 6, "lines: e.g., ABBOTT + COSTELLO (or) CHEECH + CHONG)");
  write_at(s, 15, 4, "Reject if entry contains ...");
  for (int line = 1; line <= kKeywordLines; ++line) {
    std::string number = std::to_string(line) + ".";
    // Numbers are set flush right in three columns, so " 1." and "12." end in the same one.
    write_at(s, row_of(line), kNumberCol, std::string(3 - number.size(), ' ') + number);
    // The first line of each group has no "(or)" before it.
    if (line != 1 && line != kSelectLines + 1) write_at(s, row_of(line), kOrCol, "(or)");
  }
}

// A line is typed as it comes, at most 50 characters.
std::string keyword_line(Program& app, int line) {
  screen::LineInput in;
  in.row = row_of(line);
  in.max_length = kLineLength;
  in.all_characters = true;
  screen::locate(app.screen, in.row, kTypingCol);
  screen::line_input(app, in);
  // Stored whatever key ended the line, just as typed; capitals come after the editor is done.
  app.search.keywords.lines[line] = in.text;
  return in.ending_key;
}

bool all_blank(const Keywords& k) {
  for (int line = 1; line <= kKeywordLines; ++line)
    if (!text::is_blank(k.lines[line])) return false;
  return true;
}

}  // namespace

bool start_free_form(Program& app) {
  State& st = app.search;
  criteria_screen(app);
  // Lines and filters of an earlier search must go before the editor starts, since it writes
  // straight into these.
  st.keywords = Keywords{};
  st.criteria = Criteria{};
  screen::editing_help_line(app, screen::EditingHelp::kDoneOrCancel);
  if (screen::numbered_line_editor(
          app, screen::EditorStart::kWalkAllLines, 1, kKeywordLines,
          {[&app](int line) { return keyword_line(app, line); }, nullptr}) == keys::kCtrlC)
    return false;
  // Must come before prepare_keywords, which copies the lines into its lists; the entry text they
  // are compared with is in capitals.
  for (std::string& line : st.keywords.lines) text::key_upper_case(line);
  // A line with just a "+" is not blank, so it gets past this test and starts a walk that selects
  // nothing.
  if (all_blank(st.keywords)) {
    screen::beep(app);
    return false;
  }
  prepare_keywords(st.keywords, PlusBlanks::kDropped);
  filter_questions(app);
  // One of the tags keyword_tag accepts, so the candidates are judged by the keyword rules.
  st.kind_tag = "KEYWORD";
  const WalkStart start = fields_walk_start(app, st.criteria);
  start_index_walk(app, start.order, start.slots);
  return true;
}

}  // namespace search
