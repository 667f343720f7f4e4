// The line rule of the printer setup screen: setting n is edited on row n + 4 from column 67,
// keeping its text for editing, in capitals, up to the setting's length.

#include "print/setup_line.h"

#include "platform/keys.h"
#include "print/printer_settings.h"
#include "print/program.h"
#include "screen/keyboard_input.h"
#include "screen/prompts.h"

namespace print {
namespace {

constexpr int kTextColumn = 67;

}  // namespace

std::string setup_line_edit(Program& app, int n) {
  Settings& s = app.print.settings;
  screen::LineInput in;
  in.row = n + 4;
  in.start_col = kTextColumn;
  in.max_length = setting_most(n);
  in.upper = true;
  in.text = s.text[n];
  in.start_mode = 2;
  in.all_characters = true;
  screen::set_colour_role(app.screen, screen::Role::kValue);
  for (;;) {
    screen::locate(app.screen, in.row, kTextColumn + static_cast<int>(in.text.size()));
    screen::line_input(app, in);
    bool accepted = setting_accepted(s, n, in.text);
    if (accepted) {
      s.text[n] = in.text;
      apply_setting(s, n);
    }
    // On a cancel a refused text is dropped: the setting keeps the text it had.
    if (accepted || in.ending_key == keys::kCtrlC) return in.ending_key;
    screen::beep(app);
  }
}

screen::FormLines setup_lines(Program& app) {
  return {[&app](int n) { return setup_line_edit(app, n); }, nullptr};
}

}  // namespace print
