/*
 * Paints the box in layers, frame and divider first, then the title bar, then the lines of text,
 * because later writes cover earlier ones.
 */
#include "store/status_panel.h"

#include <string>

#include "store/program.h"
#include "text/text.h"

namespace store {

void status_panel(Program& app, int marks) {
  screen::Screen& s = app.screen;
  std::uint8_t frame = screen::set_colour_role(s, screen::Role::kValue);
  screen::framed_panel(s, frame, 1, frame, 0, 14, 58, 21, 78);
  screen::coloured_write(s, "\xC3" + std::string(19, '\xC4') + "\xB4", 0, 16, 58, frame);
  screen::coloured_write(s, std::string(17, ' '), 0, 15, 60,
                         screen::role_attribute(s, screen::Role::kHighlight));
  // direct_write keeps the colours already on the screen, so these letters take the bar's
  // highlight.
  screen::direct_write(s, "STATUS", 0, 15, 64);
  screen::set_colour_role(s, screen::Role::kOrdinary);
  std::uint8_t values = screen::set_colour_role(s, screen::Role::kKeyHelp);
  screen::coloured_write(s, "File:  " + app.file.entry_file_name, 0, 17, 60, values);
  // text::number puts a blank before the digits, so both counts start in column 67, under the file
  // name.
  screen::direct_write(s, "No.:  " + text::number(app.file.entry_count), 0, 18, 60);
  screen::direct_write(s, "Marks:" + text::number(marks), 0, 19, 60);
}

}  // namespace store
