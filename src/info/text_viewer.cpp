/*
 * Keeps a page window, a cursor and two marks as line numbers counted from 1 over the caller's
 * lines. run() draws the screen, then finds each key's method in a table; a method that returns
 * false has changed nothing and earns a beep. Page moves go through show_page(), which sets window
 * and cursor together, while cursor and mark moves repaint single marker cells. Printing leaves
 * this state alone, so the screen can be drawn again from it.
 */
#include "info/text_viewer.h"

#include <algorithm>

#include "info/program.h"
#include "platform/keys.h"
#include "print/print_job.h"
#include "screen/centre.h"
#include "screen/heading.h"
#include "screen/keyboard_input.h"

namespace info {
namespace {

constexpr int kFirstTextRow = 4;
constexpr int kMarkerCol = 2;
constexpr int kTextCol = 3;
constexpr std::size_t kTextAreaWidth = 78;  // columns 2..79, inside the frame
// One less than the text area, as the marker takes column 2: 77 cells from column 3 end at column
// 79.
constexpr std::size_t kShownWidth = 77;     // the text from column 3 up to the frame

// One marker cell says which marks stand on its line; a line holding both shows both arrows.
constexpr char kBeginMarker = '\x19';
constexpr char kEndMarker = '\x18';
constexpr char kBothMarkers = '\x12';

// Print (A)ll: the title block, and the paper's own paging.
constexpr int kLinesBeforeTitle = 5;
constexpr int kLinesAfterTitle = 2;
constexpr int kFirstCount = 7;  // the title block takes the first lines of the first page
// Counts 7 to 60 give the first page 54 text lines; counts 5 to 60 give a further page 56.
constexpr int kLastCount = 60;  // the last text line of a page
constexpr int kPageGap = 10;    // empty lines over the perforation
constexpr int kPageCount = 5;   // where the count starts on every further page

// Each printed line starts at column 3, as on the screen.
void print_line(print::PrintJob& job, std::string_view line) {
  job.at(kTextCol, line);
  job.end_line();
}

// While there are lines, cursor_ lies within first_..last_. An empty text starts with first_ 1,
// last_ 0 and cursor_ 0, so the drawing loop runs over nothing and moves and marks are refused.
class Viewer {
 public:
  Viewer(Program& app, const std::vector<std::string>& lines, std::string_view title,
         std::string_view return_target)
      : app_(app),
        lines_(lines),
        title_(title),
        return_target_(return_target),
        count_(static_cast<int>(lines.size())),
        last_(std::min(count_, kViewerLinesPerPage)),
        cursor_(count_ > 0 ? 1 : 0),
        end_mark_(count_) {}

  void run();

 private:
  using Move = bool (Viewer::*)();
  struct KeyAction {
    std::string key, keypad_key;
    Move move;
  };
  static const KeyAction kKeys[];

  void draw_screen();
  void show_page(int first, int last, int cursor);
  void draw_marker(int n);
  char marker(int n) const;

  bool down();
  bool up();
  bool next_page();
  bool previous_page();
  bool last_page();
  bool first_page();
  bool set_begin_mark() { return set_mark(begin_mark_); }
  bool set_end_mark() { return set_mark(end_mark_); }
  bool set_mark(int& mark);
  bool print_marks();
  bool print_all();

  Program& app_;
  // Borrowed, not copied: the caller's list must stay alive and unchanged while the viewer runs,
  // since count_ is taken once.
  const std::vector<std::string>& lines_;
  std::string title_;
  std::string return_target_;
  int count_;
  int first_ = 1;
  int last_;
  int cursor_;  // 0 while there is no line
  int begin_mark_ = 1;
  int end_mark_;
};

const Viewer::KeyAction Viewer::kKeys[] = {
    {keys::kDown, "2", &Viewer::down},      {keys::kUp, "8", &Viewer::up},
    {keys::kPgDn, "3", &Viewer::next_page}, {keys::kPgUp, "9", &Viewer::previous_page},
    {keys::kEnd, "1", &Viewer::last_page},  {keys::kHome, "7", &Viewer::first_page},
    {"B", "", &Viewer::set_begin_mark},     {"E", "", &Viewer::set_end_mark},
    {"P", "", &Viewer::print_marks},        {"A", "", &Viewer::print_all},
};

void Viewer::run() {
  draw_screen();
  for (;;) {
    std::string key = screen::read_key(app_);
    if (key == keys::kEsc) return;
    auto is_key = [&](const KeyAction& k) { return key == k.key || key == k.keypad_key; };
    const KeyAction* action = std::find_if(std::begin(kKeys), std::end(kKeys), is_key);
    // The test for the table's end comes first, so an unknown key beeps without its missing entry
    // being called.
    if (action == std::end(kKeys) || !(this->*action->move)()) screen::beep(app_);
  }
}

void Viewer::draw_screen() {
  screen::Screen& s = app_.screen;
  screen::set_colour_role(s, screen::Role::kOrdinary);
  screen::clear_screen(s);
  screen::screen_frame(app_);
  screen::screen_heading(app_, title_);
  std::uint8_t help = screen::role_attribute(s, screen::Role::kKeyHelp);
  screen::centre_on_screen(
      s, "PgUp PgDn Home End to view, \x18 \x19  to highlight for marking, (B)egin mark,", 24,
      help);
  screen::centre_on_screen(s, "(E)nd mark, (P)rint marks, Print (A)ll, <Esc> to " + return_target_,
                           25, help);
  screen::show_cursor(s, false);
  // Passing the current values back in brings the same page and cursor back after a print.
  show_page(first_, last_, cursor_);
}

void Viewer::show_page(int first, int last, int cursor) {
  first_ = first;
  last_ = last;
  cursor_ = cursor;
  screen::Screen& s = app_.screen;
  std::uint8_t ordinary = screen::role_attribute(s, screen::Role::kOrdinary);
  const std::string blanks(kTextAreaWidth, ' ');
  // All 19 rows are blanked first because a last page may be short: of 45 lines it shows 39 to 45
  // and leaves twelve rows that would keep old text.
  for (int r = 0; r < kViewerLinesPerPage; ++r)
    screen::coloured_write(s, blanks, 0, kFirstTextRow + r, kMarkerCol, ordinary);
  for (int n = first_; n <= last_; ++n) {
    int row = kFirstTextRow + n - first_;
    screen::coloured_write(s, std::string(1, marker(n)), 0, row, kMarkerCol, ordinary);
    std::string_view line = lines_[static_cast<std::size_t>(n - 1)];
    screen::direct_write(s, line.substr(0, kShownWidth), 0, row, kTextCol);
  }
  if (cursor_ > 0) draw_marker(cursor_);
}

char Viewer::marker(int n) const {
  // This case must come first, or a line with both marks would show the begin arrow alone.
  if (n == begin_mark_ && n == end_mark_) return kBothMarkers;
  if (n == begin_mark_) return kBeginMarker;
  if (n == end_mark_) return kEndMarker;
  return ' ';
}

// The marker cell of line n, highlighted on the cursor's line; nothing when n is off the page.
void Viewer::draw_marker(int n) {
  // set_mark() passes the mark's old line, which may be on another page; without this test the
  // cell would land outside the page.
  if (n < first_ || n > last_) return;
  screen::Role role = n == cursor_ ? screen::Role::kHighlight : screen::Role::kOrdinary;
  screen::coloured_write(app_.screen, std::string(1, marker(n)), 0, kFirstTextRow + n - first_,
                         kMarkerCol, screen::role_attribute(app_.screen, role));
}

bool Viewer::down() {
  if (cursor_ >= last_) return false;
  // The cursor moves before either cell is drawn, since draw_marker() takes the colour from
  // cursor_: the line left turns ordinary, the new one is highlighted.
  ++cursor_;
  draw_marker(cursor_ - 1);
  draw_marker(cursor_);
  return true;
}

bool Viewer::up() {
  if (cursor_ <= first_) return false;
  --cursor_;
  draw_marker(cursor_ + 1);
  draw_marker(cursor_);
  return true;
}

bool Viewer::next_page() {
  if (last_ >= count_) return false;
  // The arguments are worked out from the old window before show_page() replaces it: 1..19 of 45
  // becomes 20..38, then 39..45.
  show_page(last_ + 1, std::min(last_ + kViewerLinesPerPage, count_), last_ + 1);
  return true;
}

bool Viewer::previous_page() {
  if (first_ <= 1) return false;
  // The cursor lands on the line just above the page left, so moving up reads on without a jump.
  show_page(std::max(first_ - kViewerLinesPerPage, 1), first_ - 1, first_ - 1);
  return true;
}

bool Viewer::last_page() {
  if (last_ >= count_) return false;
  show_page((count_ - 1) / kViewerLinesPerPage * kViewerLinesPerPage + 1, count_, count_);
  return true;
}

bool Viewer::first_page() {
  if (first_ <= 1) return false;
  show_page(1, std::min(count_, kViewerLinesPerPage), 1);
  return true;
}

bool Viewer::set_mark(int& mark) {
  if (cursor_ == 0) return false;
  int old = mark;
  // The mark is stored before drawing, so its old cell loses the arrow or keeps just the other
  // mark's. Begin may come to stand after end; print_marks() then refuses.
  mark = cursor_;
  draw_marker(old);
  draw_marker(cursor_);
  return true;
}

// A print goes through the printer error window, which covers the viewer: its page is drawn
// again afterwards as it was.
bool Viewer::print_marks() {
  if (count_ == 0 || begin_mark_ > end_mark_) return false;
  {
    print::PrintJob job(app_);
    for (int n = begin_mark_; n <= end_mark_; ++n)
      print_line(job, lines_[static_cast<std::size_t>(n - 1)]);
    // The job is ended and its object gone before the screen is drawn again.
    job.end();
  }
  draw_screen();
  return true;
}

// Takes no account of the marks and never refuses: an empty text still prints its title block.
bool Viewer::print_all() {
  {
    print::PrintJob job(app_);
    job.blank_lines(kLinesBeforeTitle);
    print_line(job, title_);
    job.blank_lines(kLinesAfterTitle);
    int counted = kFirstCount;
    for (const std::string& line : lines_) {
      print_line(job, line);
      if (counted++ < kLastCount) continue;
      job.page_break(kPageGap);
      counted = kPageCount;
    }
    job.end();
  }
  draw_screen();
  return true;
}

}  // namespace

void view_text(Program& app, const std::vector<std::string>& lines, std::string_view title,
               std::string_view return_target) {
  Viewer(app, lines, title, return_target).run();
}

}  // namespace info
