/*
 * Puts the caller's three lines on a fresh screen and turns one key into the answer, starting over
 * with another beep on a key that is no answer.
 */
#include "info/program_disk_trouble.h"

#include "info/program.h"
#include "platform/keys.h"
#include "screen/keyboard_input.h"

namespace info {

bool program_disk_trouble(Program& app, const ProgramDiskTrouble& trouble) {
  screen::Screen& s = app.screen;
  for (;;) {
    screen::set_colour_role(s, screen::Role::kOrdinary);
    screen::clear_screen(s);
    screen::beep(app);
    screen::coloured_write(s, trouble.lines[0], 0, 1, 1,
                           screen::role_attribute(s, trouble.first_line_role));
    screen::direct_write(s, trouble.lines[1], 0, 3, 1);
    screen::locate(s, 5, 1);
    screen::print(s, trouble.lines[2]);
    // The cursor shows only during the wait, so either answer returns with it hidden.
    screen::show_cursor(s, true);
    std::string key = screen::read_key(app);
    screen::show_cursor(s, false);
    if (key == keys::kReturn) return true;
    if (key == keys::kEsc) return false;
  }
}

}  // namespace info
