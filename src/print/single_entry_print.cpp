#include "print/single_entry_print.h"

#include "platform/keys.h"
#include "print/init_code.h"
#include "print/print_formats.h"
#include "print/program.h"
#include "screen/keyboard_input.h"
#include "screen/prompts.h"
#include "screen/screen.h"

namespace print {
namespace {

constexpr int kPromptColumn = 4;

// The format chosen, or 0 for Esc; -1 for another key (it beeps).
int chosen_format(Program& app) {
  screen::Screen& s = app.screen;
  screen::clear_prompt_rows(app);
  screen::set_colour_role(s, screen::Role::kOrdinary);
  screen::locate(s, 24, kPromptColumn);
  screen::print(s, "(1) Entry, (2) Evaluation form, (3) Edge label, (4) Top label,");
  screen::locate(s, 25, kPromptColumn);
  screen::print(s, "(5) Line listing, <Esc> Finished printing: ");
  screen::show_cursor(s, true);
  const std::string key = screen::read_key(app);
  if (key == keys::kEsc) return 0;
  if (key.size() == 1 && key[0] >= '1' && key[0] <= '5') return key[0] - '0';
  screen::beep(app);
  return -1;
}

}  // namespace

void single_entry_print(Program& app, const store::RecordBuffer& entry, int list_field) {
  // The printer error window takes the whole screen: the entry comes back as it stood, and the
  // caller asks its commands again.
  const screen::Screen shown = app.screen;
  PrintJob job(app);
  PrintContext context;
  context.in_run = false;
  context.list_field = list_field;
  Pages pages(app, job, context);
  // The init code goes out each time the choice is offered: the user may have switched the
  // printer on or changed its paper in between.
  while (!job.stopped() && send_init_code(app) == 0) {
    const int format = chosen_format(app);
    if (format == 0) {
      screen::clear_prompt_rows(app);
      break;
    }
    if (format < 0) continue;
    pages.context.format = format;
    print_entry(pages, entry);
    if (format != kEdgeLabel && format != kTopLabel) pages.blank_lines(2);
  }
  job.end();
  app.screen = shown;
}

}  // namespace print
