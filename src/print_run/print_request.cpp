/*
 * Asks the questions that come before a run and passes back false as soon as one of them is
 * cancelled. The device is asked before the format because it limits which formats are accepted.
 * Output to the printer then goes through the setup screen and the begin prompt; output to the
 * screen goes straight to the prompt.
 */
#include "print_run/print_request.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "print/printer_setup.h"
#include "print/run_settings.h"
#include "screen/centre.h"
#include "screen/heading.h"
#include "screen/keyboard_input.h"
#include "screen/menu.h"
#include "screen/message_box.h"
#include "screen/prompts.h"
#include "search/program.h"
#include "store/status_panel.h"

namespace print_run {
namespace {

// The first text is the title of the box, so an item's place in this list is its format number.
// Moving an item would change the format it stands for.
const screen::MenuTexts kFormatMenu = {" Print Selection - <Esc> to cancel ",
                                       " Entry ",
                                       " Evaluation form ",
                                       " Edge labels -- 4 lines ",
                                       " Top labels -- 9 lines ",
                                       " List -- 1 line per entry "};
constexpr screen::MenuPlace kFormatPlace = {5, 20, 41};

bool to_printer_or_screen(search::Program& app) {
  screen::Screen& s = app.screen;
  screen::set_colour_role(s, screen::Role::kPrompt);
  screen::locate(s, 5, 28);
  screen::print(s, "(P)rinter or (S)creen: ");
  screen::show_cursor(s, true);
  for (;;) {
    const std::string key = screen::read_key(app);
    // Esc only beeps here like other keys; the format menu that follows is the first place to
    // cancel.
    if (key == "P" || key == "S") return key == "P";
    screen::beep(app);
  }
}

// The format 1..5, or 0 for Esc. The screen shows only entries and list lines.
int chosen_format(search::Program& app, bool to_printer) {
  // Esc comes back as the number after the last item: a title and five items make six texts, so 6.
  const int esc = static_cast<int>(kFormatMenu.size());
  int choice = screen::menu_box(app, kFormatMenu, kFormatPlace, 1);
  while (choice != esc && !to_printer && choice != print::kEntryFormat &&
         choice != print::kLineListing) {
    screen::beep(app);
    choice = screen::menu_selection(app, kFormatMenu, kFormatPlace, choice);
  }
  screen::set_colour_role(app.screen, screen::Role::kOrdinary);
  return choice == esc ? 0 : choice;
}

// The copy is sorted as numbers, not as text: 11, 2, 1 becomes "1, 2, 11".
std::string numbers_text(std::vector<int> numbers) {
  std::sort(numbers.begin(), numbers.end());
  std::string t;
  for (int n : numbers) t += (t.empty() ? "" : ", ") + std::to_string(n);
  return t;
}

}  // namespace

bool define_printing_environment(search::Program& app, Request& request) {
  screen::Screen& s = app.screen;
  screen::set_colour_role(s, screen::Role::kOrdinary);
  screen::clear_screen(s);
  screen::screen_frame(app);
  screen::screen_heading(app, "Define Printing Environment");
  store::status_panel(app, app.entries.number_of_marks);
  request.to_printer = to_printer_or_screen(app);
  request.format = chosen_format(app, request.to_printer);
  if (request.format == 0) return false;
  if (request.to_printer) return printer_setup(app) && begin_printing(app, true);
  screen::clear_screen(s);
  return begin_printing(app, false);
}

bool printer_setup(search::Program& app) {
  // The settings in use are put right before the setup screen shows them, so the user starts from
  // values a run can work with, and the next print has nothing left to report.
  const std::vector<int> fallen = print::fall_back_to_defaults(app.print.settings);
  if (!fallen.empty())
    screen::message_and_key(
        app, {"Printer setup lines", numbers_text(fallen) + " could not", "be used: they are back",
              "to their defaults.", "Press any key: "});
  return print::printer_setup_screen(app) == print::SetupEnd::kAccepted;
}

bool begin_printing(search::Program& app, bool to_printer) {
  screen::Screen& s = app.screen;
  if (to_printer) {
    screen::locate(s, 21, 1);
    screen::clear_rows(app, 1);
    const std::uint8_t prompt = screen::set_colour_role(s, screen::Role::kPrompt);
    screen::centre_on_screen(s, "Set printer to top of form.", 20, prompt);
    screen::centre_on_screen(s, "Press '<Ctrl> <Num Lock>' to pause printing.", 21, prompt);
  }
  // Only Esc and Return leave the loop; after another key both lines are written again.
  for (;;) {
    screen::centre_on_screen(s, "Press <Esc> to cancel print.", 22, s.attribute());
    screen::locate(s, 23, 23);
    screen::print(s, "Press <Return> to begin printing: ");
    screen::show_cursor(s, true);
    const std::string key = screen::read_key(app);
    if (key == keys::kEsc) return false;
    if (key == keys::kReturn) break;
    screen::beep(app);
  }
  const std::uint8_t ordinary = screen::set_colour_role(s, screen::Role::kOrdinary);
  // The row is cleared first because the text that follows is shorter than the prompt and would
  // leave its ends standing.
  screen::locate(s, 23, 1);
  screen::clear_rows(app, 1);
  screen::centre_on_screen(s, "Printing ... ", 23, ordinary);
  screen::locate(s, 23, 48);
  return true;
}

}  // namespace print_run
