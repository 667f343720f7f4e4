#include "search/star_search.h"

#include <string>

#include "platform/keys.h"
#include "screen/heading.h"
#include "screen/keyboard_input.h"
#include "screen/line_editor.h"
#include "screen/prompts.h"
#include "screen/saved_region.h"
#include "search/by_fields.h"
#include "search/criteria_match.h"
#include "search/keyword_rules.h"
#include "search/list_view.h"
#include "search/program.h"
#include "search/walk.h"
#include "search/walk_start.h"
#include "text/text.h"

namespace search {
namespace {

// The window and what is typed in it.
constexpr int kTop = 8, kLeft = 7, kBottom = 20, kRight = 74;
constexpr int kNameLine = 1, kSexLine = 2;
constexpr int kFirstLineRow = 16;
constexpr int kTypingCol = 34;
constexpr int kNameLength = 20;  // a lead's name

struct Typed {
  std::string name, sex;
};

void draw_window(Program& app) {
  screen::Screen& s = app.screen;
  const std::uint8_t current = s.attribute();
  screen::framed_panel(s, current, 2, current, 0, kTop, kLeft, kBottom, kRight);
  const std::string separator = "\xC7" + std::string(kRight - kLeft - 1, '\xC4') + "\xB6";
  for (int row : {10, 18}) screen::coloured_write(s, separator, 0, row, kLeft, current);
  screen::set_colour_role(s, screen::Role::kHighlight);
  screen::locate(s, 9, 9);
  screen::print(s, std::string(16, ' ') + "STAR SEARCH" + std::string(17, ' '));
  screen::set_colour_role(s, screen::Role::kOrdinary);
  const struct {
    int row, col;
    const char* text;
  } texts[] = {
      {19, 17, "Press <Esc> when done, <Ctrl>C to cancel"},
      {11, 9, "Enter the name as follows: Last name, First name.  The first few"},
      {12, 9, "letters of the last name are probably sufficient to identify the"},
      {13, 9, "person.  If you enter part or all of the first name, you must"},
      {14, 9, "enter the entire last name.  You must enter a sex."},
      {16, 9, "1.  Name (Last, First):"},
      {17, 9, "2.  Sex (M/F):"},
  };
  for (const auto& t : texts) {
    screen::locate(s, t.row, t.col);
    screen::print(s, t.text);
  }
}

// A line of the window, in capitals. Return on an empty line, and a sex other than M or F, are
// refused with a beep; Esc may leave a line empty (the search is then cancelled).
std::string star_line(Program& app, Typed& typed, int line) {
  std::string& stored = line == kNameLine ? typed.name : typed.sex;
  for (;;) {
    screen::LineInput in;
    in.row = kFirstLineRow + line - 1;
    in.max_length = line == kNameLine ? kNameLength : 1;
    in.upper = true;
    in.all_characters = true;
    screen::locate(app.screen, in.row, kTypingCol);
    screen::line_input(app, in);
    if (in.ending_key == keys::kCtrlC) return in.ending_key;
    const bool taken = in.text.empty() ? in.ending_key == keys::kEsc
                                       : line == kNameLine || in.text == "M" || in.text == "F";
    if (taken) {
      stored = in.text;
      return in.ending_key;
    }
    screen::beep(app);
  }
}

// The name as Select line 1: its first two commas become "+", so that "Last, First" looks for
// "LAST" and " FIRST" anywhere in an entry.
std::string keyword_line(std::string name) {
  // Each pass finds the first comma still left, so "A,B,C,D" becomes "A+B,C,D" and then "A+B+C,D".
  for (int commas = 0; commas < 2; ++commas) {
    const std::size_t at = name.find(',');
    if (at == std::string::npos) break;
    name[at] = '+';
  }
  return name;
}

void take_name(Program& app, const Typed& typed) {
  State& st = app.search;
  const bool male = typed.sex == "M";
  const int lead = male ? store::kMaleLead : store::kFemaleLead;
  const int index = male ? 3 : 4;
  st.criteria.text[lead] = st.criteria.typed[lead] = typed.name;
  st.keywords.lines[1] = keyword_line(typed.name);
  prepare_keywords(st.keywords, PlusBlanks::kKept);
  st.kind_tag = "STAR" + typed.sex;
  if (!app.file.index_on[index]) st.kind_tag += typed.sex;
}

}  // namespace

bool start_star_search(Program& app) {
  State& st = app.search;
  st.keywords = Keywords{};
  const screen::SavedRegion covered = screen::save_region(app.screen, kTop, kLeft, kBottom, kRight);
  draw_window(app);
  st.criteria = Criteria{};
  Typed typed;
  const std::string end = screen::numbered_line_editor(
      app, screen::EditorStart::kWalkAllLines, kNameLine, kSexLine,
      {[&](int line) { return star_line(app, typed, line); }, nullptr});
  if (end == keys::kCtrlC || typed.name.empty() || typed.sex.empty()) {
    if (end != keys::kCtrlC) screen::beep(app);
    screen::restore_region(app.screen, covered);
    return false;
  }
  take_name(app, typed);
  filter_questions(app);
  const WalkStart start = fields_walk_start(app, st.criteria);
  start_index_walk(app, start.order, start.slots);
  if (!keyword_tag(st.kind_tag)) st.walk.fields = fields_looked_at(st.criteria);
  return true;
}

void end_second_pass_heading(Program& app) {
  const State& st = app.search;
  if (st.walk.quiet || (st.kind_tag != "STARMM" && st.kind_tag != "STARFF")) return;
  screen::screen_heading(app, "Search in Entry order completed.");
}

bool second_pass(Program& app) {
  State& st = app.search;
  if (st.kind_tag != "STARM" && st.kind_tag != "STARF") return false;
  screen::Screen& s = app.screen;
  const bool printing = st.walk.quiet;  // a print run has a screen and a cancel line of its own
  const bool listing = st.walk.listing_on_screen;  // the lines it listed are still being read
  // A lead found nowhere: the question comes on the List view's empty page, not over the star
  // search window and what the screen held before it.
  if (!printing && st.found.empty()) list_screen(app);
  screen::beep(app);
  if (printing && !listing) {
    screen::clear_screen(s);
  } else {
    screen::clear_prompt_rows(app);
  }
  screen::locate(s, 24, 5);
  const std::string lead = st.kind_tag == "STARM" ? "Male lead" : "Female lead";
  if (screen::yes_no(app, lead + " checked.  Continue scanning for additional references") == 'N') {
    // Nothing found and nothing more to look at: the empty list's heading says it is over.
    if (!printing && st.found.empty())
      screen::screen_heading(
          app, "Search in " + app.tables.order_names[st.walk.order] + " order completed.");
    st.kind_tag.clear();
    return false;
  }
  st.kind_tag += st.kind_tag.back();
  start_number_walk(app, 1);
  st.walk.quiet = printing;
  st.walk.listing_on_screen = listing;
  if (!printing) {
    screen::screen_heading(
        app, std::string(10, ' ') + "Searching in Entry Order" + std::string(10, ' '));
  }
  screen::locate(s, 24, 1);
  screen::clear_rows(app, 1);
  screen::set_colour_role(s, screen::Role::kOrdinary);
  screen::locate(s, 24, 25);
  screen::print(
      s, printing ? "Press <Esc> to cancel the printing" : "Press <Esc> to cancel the search");
  screen::show_cursor(s, false);
  return true;
}

}  // namespace search
