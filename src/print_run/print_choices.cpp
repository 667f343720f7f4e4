/*
 * Carries out the choices of the Print menu: makes sure there is something to print, asks which
 * entries, then opens a print job and hands it to the matching run. The refusals and questions
 * about entries come before the job is opened, so leaving them needs no clean-up. Once a job is
 * open it is ended on every path, whether the user cancelled the printing environment or the run
 * stopped early.
 */
#include "print_run/print_choices.h"

#include <string>

#include "entries/mark_entry.h"
#include "platform/keys.h"
#include "print/print_job.h"
#include "print_run/print_request.h"
#include "print_run/print_run.h"
#include "print_run/search_kinds.h"
#include "screen/keyboard_input.h"
#include "screen/message_box.h"
#include "screen/prompts.h"
#include "search/program.h"
#include "store/index_selection.h"
#include "store/selected_file.h"
#include "store/status_panel.h"
#include "text/text.h"

namespace print_run {
namespace {

// One entry number between low and high, asked at row, column 21; 0 when the user left with
// Esc or Ctrl-C.
int asked_number(search::Program& app, int row, const std::string& question, int low, int high) {
  screen::Screen& s = app.screen;
  // The answer may be as long as the highest entry number: with 250 entries, three characters.
  const int digits = static_cast<int>(std::to_string(app.file.highest_entry).size());
  for (;;) {
    screen::set_colour_role(s, screen::Role::kOrdinary);
    screen::locate(s, row, 21);
    screen::print(s, question);
    screen::LineInput in;
    in.row = row;
    in.max_length = digits;
    screen::line_input(app, in);
    if (in.ending_key == keys::kEsc || in.ending_key == keys::kCtrlC) return 0;
    const double n = text::value(in.text);
    // The range is tested on the double, before the cast to int. Both callers pass a low of 1 or
    // more, so an accepted number cannot be mistaken for the 0 that means the user left.
    if (n >= low && n <= high) return static_cast<int>(n);
    screen::beep(app);
  }
}

}  // namespace

// The search state holds the walk as well as the criteria, so this has to run before the criteria
// are asked for.
void start_choice(search::Program& app) {
  app.current = store::RecordBuffer{};
  app.search = search::State{};
}

bool can_print_by_index(search::Program& app, int order) {
  if (!app.file.index_on[order]) {
    store::index_off_message(app, order);
    return false;
  }
  if (app.file.entry_count == 0) {
    store::no_entries_message(app);
    return false;
  }
  return true;
}

void print_by_index(search::Program& app, int order, int search_item) {
  const SearchKind* kind = search_kind(search_item);
  if (!kind) {
    screen::beep(app);
    return;
  }
  if (!kind->criteria(app)) return;
  // The walk is started here and stays in app.search, where run_search takes it up.
  start_print_walk(app, order);
  print::PrintJob job(app);
  Request request;
  if (define_printing_environment(app, request))
    run_search(app, job, request, kind->criteria_block);
  job.end();
}

void print_marked_entries(search::Program& app) {
  if (app.entries.number_of_marks == 0) {
    screen::message_and_key(app, {"There are no marked", "entries.  Press any key: "});
    return;
  }
  print::PrintJob job(app);
  Request request;
  if (define_printing_environment(app, request)) run_marked(app, job, request);
  job.end();
}

void print_by_number(search::Program& app) {
  if (app.file.entry_count == 0) {
    store::no_entries_message(app);
    return;
  }
  screen::Screen& s = app.screen;
  const int highest = app.file.highest_entry;
  screen::set_colour_role(s, screen::Role::kOrdinary);
  screen::clear_screen(s);
  screen::coloured_write(s, "Entries are numbered from 1 to" + text::number(highest), 0, 1, 21,
                         screen::role_attribute(s, screen::Role::kValue));
  const int first = asked_number(app, 6, "Start printing with entry # ", 1, highest);
  if (first == 0) return;
  // The first number is the lower limit of the second, so 3 and 3 print one entry and 3 and 2 is
  // refused.
  const int last = asked_number(app, 8, "End printing with entry # ", first, highest);
  if (last == 0) return;
  print::PrintJob job(app);
  Request request;
  if (define_printing_environment(app, request)) run_by_number(app, job, request, first, last);
  job.end();
}

void print_blank_forms(search::Program& app) {
  screen::set_colour_role(app.screen, screen::Role::kOrdinary);
  screen::clear_screen(app.screen);
  print::PrintJob job(app);
  // Blank forms have a fixed device and format, so only the last two steps of the environment are
  // asked.
  if (printer_setup(app) && begin_printing(app, true)) run_blank_forms(app, job);
  job.end();
}

void clear_marked_entries(search::Program& app) {
  entries::clear_marks(app);
  screen::message_and_key(app,
                          {"Entries are no longer", "marked.  Press any", "key to continue: "});
  store::status_panel(app, app.entries.number_of_marks);
}

}  // namespace print_run
