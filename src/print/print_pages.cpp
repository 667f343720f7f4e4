/*
 * Keeps line_count in step with the lines the job sends and turns it into page breaks. The formats
 * place text on the job and end it with line() or checked_line(), which add the printer lines it
 * took. A break ends the page, asks for paper if set, then starts the next page at its top margin.
 */
#include "print/print_pages.h"

#include <algorithm>

#include "entries/list_line.h"
#include "platform/keys.h"
#include "print/program.h"
#include "screen/keyboard_input.h"
#include "screen/screen.h"

namespace print {
namespace {

constexpr int kLinesLeftForABreak = 6;  // a page check breaks the page with fewer left

}  // namespace

void Pages::run_start() {
  line_count = 0;
  if (context.to_printer && app.print.settings.entries_per_page == 'M') top_margin_lines();
}

void Pages::line() {
  line_count += job.end_line();
}

void Pages::checked_line() {
  line();
  page_check();
}

void Pages::blank_lines(int n) {
  for (int i = 0; i < n; ++i) line();
}

void Pages::page_check() {
  const Settings& s = app.print.settings;
  if (!context.in_run || s.entries_per_page != 'M') return;
  // With 66 lines a count of 60 leaves 6 and goes on; 61 leaves 5 and breaks.
  if (s.lines_per_page - line_count < kLinesLeftForABreak) page_break();
}

void Pages::page_break(bool with_list_heading) {
  end_page();
  if (app.print.settings.pause_each_page == 'Y' && !paper_changed()) {
    job.stop();
    return;
  }
  top_margin(with_list_heading);
}

void Pages::end_page() {
  const Settings& s = app.print.settings;
  // A count past the page length would give a negative filler, so it is held at 0.
  int rest = s.pause_each_page == 'Y' ? 0 : std::max(s.lines_per_page - line_count, 0);
  job.page_break(rest);
  line_count = 0;
}

void Pages::top_margin(bool with_list_heading) {
  top_margin_lines();
  if (with_list_heading && context.format == kLineListing) list_heading();
}

void Pages::list_heading() {
  job.at(kListColumn, entries::column_heading_line(context.list_field));
  // Ends the heading without a page check, so a heading printed by a break cannot start another.
  line();
  blank_lines(1);
}

void Pages::top_margin_lines() {
  job.blank_lines(app.print.settings.top_margin);
  // Set, not added to, because the margin went to the job directly and opens the page.
  line_count = app.print.settings.top_margin;
}

bool Pages::paper_changed() {
  // Without this a job given up while the page was ending would still ask for paper.
  if (job.stopped()) return false;
  screen::Screen& s = app.screen;
  screen::print_line(s);
  screen::beep(app);
  screen::print_line(s, "Insert a new piece of paper and press <Return> to print,");
  screen::print(s, "any other key to cancel: ");
  std::string key = screen::read_key(app);
  screen::print_line(s);
  return key == keys::kReturn;
}

}  // namespace print
