/*
 * Prints entries one after another, on paper through the print pages or directly on the screen.
 * Each run function builds a Run, which keeps the pages and the copy number, and gives it the
 * entries; a false from printing, from a pause or from a page break ends everything, copies
 * included. A search run takes its entries from the walk and notes their numbers, so that its
 * later copies use the same pass over numbers as the marked and by-number runs.
 */
#include "print_run/print_run.h"

#include <vector>

#include "entries/entry_form.h"
#include "entries/list_line.h"
#include "platform/keys.h"
#include "print/print_formats.h"
#include "screen/keyboard_input.h"
#include "screen/prompts.h"
#include "search/found_list.h"
#include "search/program.h"
#include "search/walk.h"
#include "store/entry_record.h"
#include "store/read_ahead.h"
#include "text/text.h"

namespace print_run {
namespace {

using print::kListColumn;
using print::Pages;
using print::PrintContext;

// Places in the table of order names; 1 to 6 between them are the orders of the indexes.
constexpr int kEntryOrder = 0, kEntryNumberOrder = 7, kMarkedOrder = 8;  // order names
constexpr int kScreenListLines = 22;                                     // list lines on rows 2..23
const char kGoOnOrCancel[] = "Press <Return> to continue, <Esc> to cancel: ";

// "Press <Return> to continue, <Esc> to cancel: " at the cursor's place; false for Esc.
bool go_on(search::Program& app) {
  screen::Screen& s = app.screen;
  screen::set_colour_role(s, screen::Role::kPrompt);
  screen::print(s, kGoOnOrCancel);
  screen::show_cursor(s, true);
  // Any key but Esc goes on, not Return alone.
  const bool esc = screen::read_key(app) == keys::kEsc;
  screen::set_colour_role(s, screen::Role::kOrdinary);
  return !esc;
}

bool go_on_at(search::Program& app, int row, int col) {
  screen::locate(app.screen, row, col);
  return go_on(app);
}

// What the run functions share: the page state with its context, and the number of the copy being
// printed. The program is held by reference and its print settings are looked up again for each
// entry.
class Run {
 public:
  Run(search::Program& app, print::PrintJob& job, const Request& request, PrintContext context)
      : app_(app), pages_(app, job, with(std::move(context), request)) {
    pages_.run_start();
  }

  Pages& pages() { return pages_; }
  bool to_printer() const { return pages_.context.to_printer; }
  bool line_listing_to_printer() const {
    return to_printer() && pages_.context.format == print::kLineListing;
  }

  // The entry numbered n (0 for a blank form); false when the run is over. On the screen its
  // title loses its trailing blanks.
  bool print(int n, store::RecordBuffer& entry) {
    // Set before anything is printed, because entry_number_prefix is given only the pages and not
    // the number.
    pages_.context.entry_number = n;
    return to_printer() ? print_on_paper(n, entry) : print_on_screen(n, entry);
  }

  // A pending Esc ends the run.
  bool cancelled() { return app_.keyboard.read_key(0) == keys::kEsc; }

  // The entries of the numbers, read again; false when the run is over. A read that failed ends
  // only the pass (the user has seen the error window).
  bool pass(const std::vector<int>& numbers) {
    for (int n : numbers) {
      if (cancelled()) return false;
      // True here lets the caller go on as after a complete pass, so the end prompt and the next
      // copies still come.
      if (store::read_entry(app_, n, app_.current) != 0) return true;
      if (app_.current.status != 1) continue;  // deleted
      if (!print(n, app_.current)) return false;
    }
    return true;
  }

  // After a pass: a Line listing on the screen waits for a key.
  void pass_end() {
    // In entry format each entry has already waited for its own key.
    if (to_printer() || pages_.context.format != print::kLineListing) return;
    screen::locate(app_.screen, 25, 1);
    screen::print(app_.screen, "Press <Return> to continue: ");
    screen::read_key(app_);
  }

  // Before the next copy, to the printer: a new page. False when there is none to print.
  // `headed`: each copy starts with a heading of its own, above its list heading.
  bool next_copy(bool headed) {
    // The copy number is raised only while there is a printer run to go on with. With two copies
    // set, the first call makes it 2 and goes on, the second makes it 3 and stops.
    if (!to_printer() || pages_.ended() || ++copy_ > app_.print.settings.copies) return false;
    // With one entry to a page the last page has ended already: no empty page between copies.
    if (pages_.line_count > 0) pages_.page_break(!headed);
    // The page break can itself end the pages, so this is asked again after it.
    return !pages_.ended();
  }

 private:
  // Static because it is called while the members are still being built.
  static PrintContext with(PrintContext c, const Request& r) {
    c.to_printer = r.to_printer;
    c.format = r.format;
    c.in_run = true;
    return c;
  }

  bool print_on_paper(int n, const store::RecordBuffer& entry) {
    const print::Settings& s = app_.print.settings;
    const int format = pages_.context.format;
    // Labels return before the bottom margin, the pause and the number prefix are looked at, so a
    // label sheet runs on without page breaks.
    if (format == print::kEdgeLabel || format == print::kTopLabel) {
      print::print_entry(pages_, entry);
      return !pages_.ended();
    }
    // With 66 lines to a page and a bottom margin of 5, the break comes once 61 lines are counted,
    // since 66 - 61 is 5. It comes before the entry, so no page is broken after the last one.
    if (s.lines_per_page - pages_.line_count <= s.bottom_margin) {
      pages_.page_break();
      if (pages_.ended()) return false;
    }
    if (s.pause_each_entry == 'Y') {
      screen::print_line(app_.screen);
      if (!go_on(app_)) return false;
    }
    // A blank form is printed as number 0 and gets no prefix even when the setting is Y.
    if (s.print_entry_number == 'Y' && n > 0) print::entry_number_prefix(pages_);
    print::print_entry(pages_, entry);
    // List lines follow each other directly. Other entries are set two blank lines apart with M,
    // and otherwise each fills out its page.
    if (format != print::kLineListing) {
      if (s.entries_per_page == 'M') {
        pages_.blank_lines(2);
      } else {
        pages_.end_page();
      }
    }
    return !pages_.ended();
  }

  bool print_on_screen(int n, store::RecordBuffer& entry) {
    screen::Screen& s = app_.screen;
    screen::show_cursor(s, false);
    // A reference, so the trimming also changes the caller's record.
    std::string& title = entry.field[store::kTitle];
    title = text::trim_right(title);
    if (pages_.context.format == print::kEntryFormat) {
      // The form names the entry on it.
      app_.entries.current_entry = n;
      entries::form_screen(app_, entries::FormMode::kCurrentEntry);
      entries::entry_display(app_, entry);
      return go_on_at(app_, 23, 21);
    }
    if (pages_.context.format != print::kLineListing) {
      screen::beep(app_);
      return true;
    }
    // On the screen the page's line count holds the list lines now on view; 0 means that the
    // column heading has to be drawn first.
    int& count = pages_.line_count;
    if (count == 0) {
      screen::set_colour_role(s, screen::Role::kOrdinary);
      screen::clear_screen(s);
      screen::coloured_write(s, entries::column_heading_line(pages_.context.list_field), 0, 1,
                             kListColumn, screen::role_attribute(s, screen::Role::kKeyHelp));
    }
    // The first line raises the count to 1 and goes on row 2, the 22nd on row 23.
    screen::locate(s, ++count + 1, kListColumn);
    screen::print(s, entries::list_line(app_.tables, pages_.context.list_field, entry));
    if (count < kScreenListLines) return true;
    // The screen is cleared and the count set back whatever the key was, so a next entry starts
    // under a new column heading.
    const bool more = go_on_at(app_, 25, 21);
    screen::clear_screen(s);
    count = 0;
    return more;
  }

  search::Program& app_;
  Pages pages_;
  int copy_ = 1;
};

// The list layout is that of entry order whatever order is named; run_search puts the layout of
// its search in its place.
PrintContext context_of(const search::Program& app, int order) {
  PrintContext c;
  c.order_name = app.tables.order_names[order];
  c.list_field = app.tables.order_field[kEntryOrder];
  return c;
}

}  // namespace

void run_search(search::Program& app, print::PrintJob& job, const Request& request,
                CriteriaBlock criteria) {
  search::State& st = app.search;
  PrintContext context = context_of(app, st.walk.order);
  context.search_kind = st.kind_tag;
  context.list_field = search::layout_field(app.tables, st);
  Run run(app, job, request, context);
  // Outside the copy loop, so the page heading and the criteria are printed once for all copies.
  if (app.print.settings.print_heading == 'Y' && run.to_printer()) {
    print::page_heading(run.pages());
    criteria(run.pages(), st);
  }
  if (run.line_listing_to_printer()) run.pages().list_heading();
  // Both are set before the first step of the walk, because the run is using the screen: the walk
  // keeps its own search lines off it and knows when list lines are on view.
  st.walk.quiet = true;
  st.walk.listing_on_screen = !run.to_printer() && request.format == print::kLineListing;
  std::vector<int> printed;  // every entry the first copy printed, however many
  bool over = false;
  for (bool walking = true; walking && !over;) {
    search::WalkStop stop = search::walk_on(app);
    switch (stop.end) {
      case search::WalkEnd::kMatch:
        printed.push_back(st.walk.candidate);
        over = !run.print(st.walk.candidate, stop.entry);
        break;
      case search::WalkEnd::kEscape:
        over = true;
        break;
      // The end of the walk and a read error stop only the walking, so what was found still gets
      // its copies. Esc drops them.
      case search::WalkEnd::kEnd:
      case search::WalkEnd::kReadError:
        walking = false;
        break;
    }
  }
  // Stands before the return so that reading ahead stops however the walk ended.
  store::stop_read_ahead(app);
  if (over) return;
  run.pass_end();
  while (run.next_copy(false))
    if (!run.pass(printed)) return;
}

void run_marked(search::Program& app, print::PrintJob& job, const Request& request) {
  const entries::State& e = app.entries;
  std::vector<int> marked;
  // Both limits are needed: the count may be larger than the number of marks held. In a file whose
  // highest entry is 4, a mark of 9 is dropped.
  for (int i = 0; i < e.number_of_marks && i < static_cast<int>(e.marks.size()); ++i)
    if (e.marks[i] >= 1 && e.marks[i] <= app.file.highest_entry) marked.push_back(e.marks[i]);
  Run run(app, job, request, context_of(app, kMarkedOrder));
  // The test stands at the end because the first copy needs no page break before it; for the
  // screen next_copy is false, which leaves a single pass.
  do {
    if (app.print.settings.print_heading == 'Y' && run.to_printer()) {
      print::page_heading(run.pages());
      run.pages().blank_lines(1);
    }
    if (run.line_listing_to_printer()) run.pages().list_heading();
    if (!run.pass(marked)) return;
    run.pass_end();
  } while (run.next_copy(true));
}

void run_by_number(search::Program& app, print::PrintJob& job, const Request& request, int first,
                   int last) {
  std::vector<int> numbers;
  for (int n = first; n <= last; ++n) numbers.push_back(n);
  Run run(app, job, request, context_of(app, kEntryNumberOrder));
  do {
    if (app.print.settings.print_heading == 'Y' && run.to_printer()) {
      print::page_heading(run.pages());
      print::entry_range_line(run.pages(), first, last);
    }
    if (run.line_listing_to_printer()) run.pages().list_heading();
    if (!run.pass(numbers)) return;
    run.pass_end();
  } while (run.next_copy(true));
}

void run_blank_forms(search::Program& app, print::PrintJob& job) {
  Run run(app, job, {true, print::kEvaluationForm}, context_of(app, kEntryOrder));
  app.current = store::RecordBuffer{};
  // The copies are counted here and not by next_copy, since each copy is one form. Esc is looked
  // for after a form, so a pending one still lets the first form finish.
  for (int copy = 1; copy <= app.print.settings.copies; ++copy)
    if (!run.print(0, app.current) || run.cancelled()) return;
}

}  // namespace print_run
