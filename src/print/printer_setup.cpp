/*
 * Runs the printer setup dialogue from drawing the screen to saving. The line editor stores
 * accepted texts in the settings as the user goes, so a cancel undoes nothing. After editing, the
 * init code is sent first, and only when that succeeds are the texts compared with those at the
 * start and a save offered.
 */
#include "print/printer_setup.h"

#include <array>
#include <string>

#include "platform/keys.h"
#include "print/init_code.h"
#include "print/printer_settings.h"
#include "print/program.h"
#include "print/setup_line.h"
#include "screen/heading.h"
#include "screen/prompts.h"
#include "store/writer_lock.h"

namespace print {
namespace {

// Setting n is drawn on row n + 4 with its text at column 67, the place where setup_line_edit
// edits it; the two must agree.
constexpr int kLabelColumn = 7;
constexpr int kTextColumn = 67;
constexpr int kFrameBottom = 18;

void draw_screen(Program& app) {
  screen::Screen& s = app.screen;
  screen::set_colour_role(s, screen::Role::kOrdinary);
  screen::clear_screen(s);
  screen::screen_frame(app, kFrameBottom);
  screen::screen_heading(app, "PRINTER SETUP");
  std::uint8_t label = screen::role_attribute(s, screen::Role::kFrame);
  std::uint8_t value = screen::role_attribute(s, screen::Role::kValue);
  for (int n = 1; n <= kSettings; ++n) {
    screen::coloured_write(s, setting_label(n), 0, n + 4, kLabelColumn, label);
    screen::coloured_write(s, app.print.settings.text[n], 0, n + 4, kTextColumn, value);
  }
}

}  // namespace

SetupEnd printer_setup_screen(Program& app) {
  draw_screen(app);
  // Taken before editing, since accepted texts overwrite the settings at once. Changing a text and
  // changing it back counts as no change.
  const std::array<std::string, 13> snapshot = app.print.settings.text;
  screen::editing_help_line(app, screen::EditingHelp::kDoneOrCancel);
  std::string key = screen::numbered_line_editor(app, screen::EditorStart::kWalkAllLines, 1,
                                                 kSettings, setup_lines(app));
  screen::clear_prompt_rows(app);
  if (key == keys::kCtrlC) return SetupEnd::kCancelled;
  if (send_init_code(app) != 0) return SetupEnd::kCancelled;
  if (app.print.settings.text != snapshot) {
    apply(app);
    screen::locate(app.screen, 21, 27);
    // Whether writing is refused is asked only after a Y.
    if (screen::yes_no(app, "Save printer setup") == 'Y' && !store::refuse_writing(app)) save(app);
  }
  return SetupEnd::kAccepted;
}

}  // namespace print
