#include "print/printer_setup.h"

#include <array>
#include <string>

#include "entries/line_editor.h"
#include "print/init_code.h"
#include "print/printer_settings.h"
#include "screen/centre.h"
#include "screen/keys.h"
#include "screen/prompts.h"
#include "screen/text.h"
#include "shell/app.h"

namespace print {
namespace {

constexpr int kLabelColumn = 7;
constexpr int kTextColumn = 67;
constexpr int kFrameBottom = 18;

// Stand-in for the shared screen heading until it is merged in.
void screen_heading(App& app, const std::string& title) {
  screen::Screen& s = app.screen;
  std::uint8_t a = screen::set_colour_role(s, 11);
  screen::coloured_write(s, "\xcc" + std::string(78, '\xcd') + "\xb9", 0, 3, 1, a);
  for (int c : {16, 67}) {
    screen::coloured_write(s, "\xcb", 0, 1, c, a);
    screen::direct_write(s, "\xba", 0, 2, c);
    screen::direct_write(s, "\xca", 0, 3, c);
  }
  screen::centre_on_screen(s, title, 2, a);
}

void draw_screen(App& app) {
  screen::Screen& s = app.screen;
  screen::set_colour_role(s, 6);
  screen::clear_screen(s);
  std::uint8_t frame = screen::role_attribute(s.colour_flag, 11);
  screen::framed_panel(s, frame, 2, frame, 0, 1, 1, kFrameBottom, 80);
  screen_heading(app, "PRINTER SETUP");
  std::uint8_t label = screen::role_attribute(s.colour_flag, 11);
  std::uint8_t value = screen::role_attribute(s.colour_flag, 4);
  for (int n = 1; n <= kSettings; ++n) {
    screen::coloured_write(s, setting_label(n), 0, n + 4, kLabelColumn, label);
    screen::coloured_write(s, app.print.settings.text[n], 0, n + 4, kTextColumn, value);
  }
}

}  // namespace

SetupEnd printer_setup_screen(App& app) {
  draw_screen(app);
  const std::array<std::string, 13> snapshot = app.print.settings.text;
  screen::editing_help_line(app, 1);
  std::string key = entries::numbered_line_editor(app, 1, 1, kSettings, "PSETUP");
  screen::clear_prompt_rows(app);
  if (key == keys::kCtrlC) return SetupEnd::kCancelled;
  if (send_init_code(app) != 0) return SetupEnd::kCancelled;
  if (app.print.settings.text != snapshot) {
    apply(app);
    screen::locate(app.screen, 21, 27);
    if (screen::yes_no(app, "Save printer setup") == 'Y') save(app);
  }
  return SetupEnd::kAccepted;
}

}  // namespace print
