/*
 * Shows the found items a page at a time while the search is still walking, and carries out the
 * keys of the list. A small state machine alternates between walking, settling a page and reading
 * a key until a step names a way out. Found items are numbered from 1; the shared search state
 * holds the page's first line, the cursor and whether the search is complete. The walk adds to the
 * found list and this code gives each new item its row, so paging past the last item resumes the
 * walk.
 */
#include "search/list_view.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "entries/list_line.h"
#include "platform/keys.h"
#include "print/list_print.h"
#include "screen/centre.h"
#include "screen/heading.h"
#include "screen/keyboard_input.h"
#include "screen/prompts.h"
#include "search/browse.h"
#include "search/found_list.h"
#include "search/program.h"
#include "search/star_sort.h"
#include "search/walk.h"
#include "store/entry_record.h"

namespace search {
namespace {

constexpr int kHeadingRow = 4;
constexpr int kTopRow = 5;  // the row of a page's first line
constexpr int kAreaWidth = 78;

std::string heading_title(const Program& app) {
  const State& st = app.search;
  const std::string& order = app.tables.order_names[st.walk.order];
  // Tested first, because sort() works only on a completed search: a sorted list is complete as
  // well and would otherwise get the wrong title.
  if (st.sorted) return "Sorted by Star Rating";
  if (st.complete) return "Search in " + order + " order completed.";
  return "Searching in " + order + " order.";
}

void stop_line(Program& app) {
  screen::Screen& s = app.screen;
  const std::uint8_t attr = screen::set_colour_role(s, screen::Role::kKeyHelp);
  screen::centre_on_screen(s, "Press <Esc> to stop the search", 24, attr);
  screen::coloured_write(s, std::string(78, ' '), 0, 25, 1, attr);
}

// The first three steps do work and name the step that follows; the other four end the loop, each
// as the Leave value of the same name.
enum class Step {
  kWalk,       // walk on; each match gets its line on the page
  kPageReady,  // the page is full, the walk ended or was stopped: the commands
  kKeys,       // read a key
  kEntryView,
  kMainMenu,
  kSearchMenu,
  kChangeSearch,
};

// Lives for one visit to the list. The first line and the cursor are kept in the search state and
// outlast it, but last_ is not, so each way in has to set it before a key is read: page_ready does
// so after a walk, from_entry_view on a return.
class ListView {
 public:
  explicit ListView(Program& app) : app_(app), st_(app.search) {}

  Leave run(ListStart start) {
    Step step = start == ListStart::kWalk ? Step::kWalk : from_entry_view();
    for (;;) {
      switch (step) {
        case Step::kWalk:
          step = walk_step();
          break;
        case Step::kPageReady:
          step = page_ready();
          break;
        case Step::kKeys:
          step = key();
          break;
        case Step::kEntryView:
          return Leave::kEntryView;
        case Step::kMainMenu:
          return Leave::kMainMenu;
        case Step::kSearchMenu:
          return Leave::kSearchMenu;
        case Step::kChangeSearch:
          return Leave::kChangeSearch;
      }
    }
  }

 private:
  using Command = Step (ListView::*)();
  struct KeyCommand {
    std::string_view key, keypad;
    Command act;
  };

  int count() const { return static_cast<int>(st_.found.size()); }
  // Whole-number division gives the first item of the page that holds n: with pages of 10 lines,
  // 10 gives 1 and 11 gives 11.
  int page_of(int n) const { return (n - 1) / kLinesPerPage * kLinesPerPage + 1; }

  void list_screen() { search::list_screen(app_); }

  void show_line(int n, screen::Role role) {
    // n is not checked here and must lie in 1..count(). Its row follows from the page's first
    // line, so first_line has to be right before any line is shown.
    const FoundItem& item = st_.found[static_cast<std::size_t>(n - 1)];
    screen::coloured_write(app_.screen, " " + item.line, 0, n - st_.first_line + kTopRow, 2,
                           screen::role_attribute(app_.screen, role));
  }
  void show_line(int n) {
    show_line(n, n == st_.cursor ? screen::Role::kHighlight : screen::Role::kOrdinary);
  }

  void clear_list_area() {
    const std::uint8_t attr = screen::role_attribute(app_.screen, screen::Role::kOrdinary);
    for (int r = kTopRow; r < kTopRow + kLinesPerPage; ++r)
      screen::coloured_write(app_.screen, std::string(kAreaWidth, ' '), 0, r, 2, attr);
  }

  // Lines first..last on a cleared list area, the highlight on `highlight`.
  void show_page(int first, int last, int highlight) {
    // Without this a short page would leave lines of the page before it standing below its own.
    clear_list_area();
    st_.first_line = first;
    last_ = last;
    // Set before the loop, since show_line compares each number with the cursor to choose its
    // colour.
    st_.cursor = highlight;
    for (int n = first; n <= last; ++n) show_line(n);
  }
  void show_last_page() { show_page(page_of(count()), count(), count()); }
  void show_first_page() { show_page(1, std::min(kLinesPerPage, count()), 1); }

  void help_lines() { screen::list_help_lines(app_, st_.complete && !st_.sorted ? "SORT" : ""); }

  // The walk fills the lines from the top of a cleared page.
  Step walk_on_below() {
    clear_list_area();
    screen::locate(app_.screen, 24, 1);
    screen::clear_rows(app_, 1);
    stop_line(app_);
    st_.record_changed = false;  // the walk keeps its own place; it needs no entry read again
    // Points one past the last item found. With 36 items shown it becomes 37: the next match lands
    // on the top row, and if none comes page_ready sees 37 > 36 and goes back to the last page.
    st_.first_line = st_.cursor = last_ + 1;
    return Step::kWalk;
  }

  Step walk_step() {
    // Noted before the walk, which may move first_line when old items give way; add_line compares
    // the two to know that the page must be cleared.
    const int first_before = st_.first_line;
    switch (walk_on(app_).end) {
      case WalkEnd::kMatch:
        return add_line(first_before);
      case WalkEnd::kEscape:
        if (st_.found.empty()) {
          screen::beep(app_);
          screen::beep(app_);
          return Step::kChangeSearch;
        }
        // A stopped search counts as complete: it can be sorted, and paging down no longer resumes
        // it. Clearing keep_searching as well makes Esc end a run that the End key began.
        st_.complete = true;
        st_.keep_searching = false;
        return Step::kPageReady;
      case WalkEnd::kReadError:
        return Step::kSearchMenu;
      case WalkEnd::kEnd:
        break;
    }
    st_.complete = true;
    if (!st_.found.empty()) return Step::kPageReady;
    return nothing_found(app_) == Go::kChangeSearch ? Step::kChangeSearch : Step::kMainMenu;
  }

  // The new match's line goes on the page; the walk goes on while the page is not full.
  Step add_line(int first_before) {
    const int n = count();
    // The list screen is drawn at the first match and not before, so a search that finds nothing
    // never shows an empty list.
    if (n == 1) {
      list_screen();
      st_.first_line = 1;
    } else if (st_.first_line != first_before) {
      clear_list_area();  // the oldest items gave way, and the new one heads a page of its own
    }
    // No highlight while the walk is running; page_ready sets it once the page is settled.
    show_line(n, screen::Role::kOrdinary);
    // With pages of 10 lines starting at item 1, item 9 gives 8 < 9 and the walk goes on; item 10
    // gives 9 and the page is full.
    return n - st_.first_line < kLinesPerPage - 1 ? Step::kWalk : Step::kPageReady;
  }

  Step page_ready() {
    // The heading says how the search stands now: it may have ended since the screen was drawn.
    screen::screen_heading(app_, heading_title(app_));
    help_lines();
    if (st_.first_line > count()) {
      // The walk went on to a new page and found nothing for it: the last page instead.
      show_last_page();
    } else {
      last_ = count();
      st_.cursor = st_.first_line;
      show_line(st_.cursor);
    }
    // Set by the End key. While the search is not complete, last_ equals count() here, so end_key
    // sends the walk on to another page, and this repeats until the walk ends or is stopped.
    if (st_.keep_searching) {
      if (!st_.complete) return end_key();
      // End brought the walk to its end: the last line of what it found.
      show_last_page();
    }
    return Step::kKeys;
  }

  Step from_entry_view() {
    st_.view = View::kList;
    // The cursor may stand on another item than when the list was left, so the page is worked out
    // afresh from it.
    st_.first_line = page_of(st_.cursor);
    last_ = std::min(st_.first_line + kLinesPerPage - 1, count());
    list_screen();
    // A page short of full is the last one, so while the search can go on the walk fills it up
    // first. Its next match goes right below the lines shown here, which carry no highlight until
    // page_ready.
    if (!st_.complete && last_ - st_.first_line + 1 < kLinesPerPage) {
      for (int n = st_.first_line; n <= last_; ++n) show_line(n, screen::Role::kOrdinary);
      st_.cursor = count();
      st_.record_changed = false;
      return Step::kWalk;
    }
    for (int n = st_.first_line; n <= last_; ++n) show_line(n);
    help_lines();
    return Step::kKeys;
  }

  void move_highlight(int to) {
    const int from = st_.cursor;
    // Moved before the two lines are drawn, so that the old one comes out in the ordinary colour
    // and the new one highlighted.
    st_.cursor = to;
    show_line(from);
    show_line(to);
  }

  Step beep() {
    screen::beep(app_);
    return Step::kKeys;
  }

  Step open_entry() {
    // An empty list or a cursor outside it must be caught here, before the item is fetched.
    if (st_.cursor < 1 || st_.cursor > count()) return beep();
    const FoundItem& item = item_at_cursor(st_);
    if (item.line == entries::deleted_list_line()) return beep();
    if (store::read_entry(app_, item.entry, app_.current) != 0) {
      redraw();  // the error window stood on the page
      return Step::kKeys;
    }
    // The read went well but the entry's status is not 1, so it is not opened. The view changes
    // only after this last test, and a refused entry leaves the user in the list.
    if (app_.current.status != 1) return beep();
    st_.view = View::kEntry;
    show_entry(app_);
    return Step::kEntryView;
  }

  void redraw() {
    list_screen();
    for (int n = st_.first_line; n <= last_; ++n) show_line(n);
    help_lines();
  }

  Step sort() {
    // Sorting waits for the search to be complete, and a list already sorted is not sorted again.
    if (!st_.complete || st_.sorted) return beep();
    star_sort_command(app_);
    // The items have changed places, so the old page and cursor mean nothing now.
    show_first_page();
    help_lines();  // S is no longer offered
    return Step::kKeys;
  }
  Step down() {
    // The arrow keys stop at the edges of the page and do not turn it.
    if (st_.cursor >= last_) return beep();
    move_highlight(st_.cursor + 1);
    return Step::kKeys;
  }
  Step up() {
    if (st_.cursor <= st_.first_line) return beep();
    move_highlight(st_.cursor - 1);
    return Step::kKeys;
  }
  Step next_page() {
    // On the last page found, a completed search has nothing more to show; otherwise the walk
    // resumes for a new page. Pages already found are shown without walking.
    if (last_ == count()) return st_.complete ? beep() : walk_on_below();
    show_page(last_ + 1, std::min(last_ + kLinesPerPage, count()), last_ + 1);
    return Step::kKeys;
  }
  Step previous_page() {
    if (st_.first_line == 1) return beep();
    const int old_first = st_.first_line;
    // Goes back one page but not above item 1, and highlights the line just before the old page,
    // so that moving up reads on without a gap.
    show_page(std::max(old_first - kLinesPerPage, 1), old_first - 1, old_first - 1);
    return Step::kKeys;
  }
  Step end_key() {
    // Takes effect only if the walk resumes. With found pages still below, End just shows the last
    // of them, and key() clears the flag again, so it takes a second End to search on.
    st_.keep_searching = true;
    if (last_ == count()) return st_.complete ? beep() : walk_on_below();
    show_last_page();
    return Step::kKeys;
  }
  Step home() {
    if (st_.first_line == 1) return beep();
    show_first_page();
    return Step::kKeys;
  }
  Step change() {
    screen::clear_prompt_rows(app_);
    return Step::kChangeSearch;
  }
  Step leave() { return Step::kMainMenu; }
  // Found items first..last on paper.
  void print_lines(int first, int last) {
    std::vector<std::string> lines;
    // Both ends are held within the found items, so an empty list hands over no lines.
    last = std::min(last, count());
    for (int n = std::max(first, 1); n <= last; ++n) lines.push_back(st_.found[n - 1].line);
    print::print_list(app_, layout_field(app_.tables, st_), lines);
  }
  Step print_page() {
    print_lines(st_.first_line, last_);
    return Step::kKeys;
  }
  Step print_all() {
    print_lines(1, count());
    return Step::kKeys;
  }

  Step key() {
    // Each key with the keypad digit that stands on it when Num Lock is on.
    static const KeyCommand commands[] = {
        {keys::kReturn, "", &ListView::open_entry},
        {"S", "", &ListView::sort},
        {keys::kEsc, "", &ListView::leave},
        {keys::kDown, "2", &ListView::down},
        {keys::kUp, "8", &ListView::up},
        {keys::kPgDn, "3", &ListView::next_page},
        {keys::kPgUp, "9", &ListView::previous_page},
        {keys::kEnd, "1", &ListView::end_key},
        {keys::kHome, "7", &ListView::home},
        {"C", "", &ListView::change},
        {"P", "", &ListView::print_page},
        {"A", "", &ListView::print_all},
    };
    const std::string key = screen::read_key(app_);
    // Cleared before each command, so that an earlier End does not make a later page-down walk to
    // the very end.
    st_.keep_searching = false;
    // An empty keypad field means the command has no digit; testing for that keeps an empty key
    // from matching it.
    for (const KeyCommand& c : commands)
      if (key == c.key || (!c.keypad.empty() && key == c.keypad)) return (this->*c.act)();
    return beep();
  }

  Program& app_;
  State& st_;
  int last_ = 0;  // the last found item on the page
};

}  // namespace

// Draws everything but the found lines, which the caller must write afterwards because the screen
// is cleared here. The clearing is also why the entry is marked as no longer on the screen.
void list_screen(Program& app) {
  screen::Screen& s = app.screen;
  screen::show_cursor(s, false);
  screen::set_colour_role(s, screen::Role::kOrdinary);
  screen::clear_screen(s);
  screen::screen_frame(app);
  screen::screen_heading(app, heading_title(app));
  stop_line(app);
  const std::uint8_t attr = screen::role_attribute(s, screen::Role::kKeyHelp);
  for (const entries::HeadingName& h :
       entries::column_heading(layout_field(app.tables, app.search)))
    screen::coloured_write(s, h.name, 0, kHeadingRow, h.column, attr);
  app.search.entry_on_screen = false;
}

Leave list_view(Program& app, ListStart start) {
  return ListView(app).run(start);
}

}  // namespace search
