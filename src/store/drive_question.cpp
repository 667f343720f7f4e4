/*
 * Asks for a drive letter and then a subdirectory, and joins them into a prefix for file names. A
 * refused key redraws the whole prompt, Esc at the drive prompt returns a cancelled answer, and a
 * letter leads on to the subdirectory line. What is typed there goes through directory_prefix,
 * which settles the backslashes.
 */
#include "store/drive_question.h"

#include "platform/keys.h"
#include "screen/centre.h"
#include "screen/heading.h"
#include "screen/keyboard_input.h"
#include "screen/prompts.h"
#include "store/program.h"

namespace store {

std::string directory_prefix(char drive, const std::string& subdirectory) {
  std::string prefix = std::string(1, drive) + ":";
  if (subdirectory.empty()) return prefix;
  std::string sub = subdirectory;
  if (sub.front() == '\\') sub.erase(0, 1);
  // A lone "\" is empty by now and gives the root, "A:\", while nothing typed has already returned
  // "A:".
  if (sub.empty()) return prefix + "\\";
  if (sub.back() != '\\') sub += '\\';
  return prefix + "\\" + sub;
}

DriveAnswer ask_for_drive(Program& app, const FileKind& kind) {
  screen::Screen& s = app.screen;
  for (;;) {
    screen::set_colour_role(s, screen::Role::kOrdinary);
    screen::clear_screen(s);
    screen::screen_frame(app);
    screen::show_cursor(s, true);
    screen::centre_on_screen(s, "Enter the disk drive for the " + std::string(kind.word) + " file",
                             3, screen::role_attribute(s, screen::Role::kFrame));
    screen::set_colour_role(s, screen::Role::kOrdinary);
    screen::locate(s, 5, 29);
    screen::print(s, "(or <ESC> to cancel): ");
    std::string key = screen::read_key(app);
    screen::show_cursor(s, false);
    if (key == keys::kEsc) return DriveAnswer{true, ""};
    // Only capitals pass, so a lower-case letter must be raised before it gets here.
    if (key.size() != 1 || key[0] < 'A' || key[0] > 'Z') {
      screen::beep(app);
      continue;
    }
    screen::print(s, key);
    std::uint8_t text = screen::role_attribute(s, screen::Role::kOrdinary);
    screen::centre_on_screen(s, "Subdirectory Selection", 8, text);
    for (int i = 0; i < 6; ++i)
      screen::coloured_write(s, app.tables.subdirectory_help[i], 0, 10 + i, 6, text);
    screen::coloured_write(s, key + ":\\", 0, 17, 10, text);
    screen::LineInput in;
    in.row = 17;
    in.max_length = 57;
    in.upper = true;
    // Column 13 comes right after the three characters written from column 10.
    screen::locate(s, 17, 13);
    screen::line_input(app, in);
    return DriveAnswer{false, directory_prefix(key[0], in.text)};
  }
}

}  // namespace store
