/*
 * Draws a bordered box on page 0 with a title bar and three lines of values from app, and leaves
 * role 7's pair as the current colour.
 */
#include "screen/status_panel.h"

#include <string>

#include "app/app.h"
#include "text/text.h"

namespace screen {

void status_panel(App& app) {
  Screen& s = app.screen;
  std::uint8_t frame = set_colour_role(s, 4);
  framed_panel(s, frame, 1, frame, 0, 14, 58, 21, 78);
  // 1 + 19 + 1 cells span columns 58 to 78, so the divider joins both side borders.
  coloured_write(s, "\xC3" + std::string(19, '\xC4') + "\xB4", 0, 16, 58, frame);
  coloured_write(s, std::string(17, ' '), 0, 15, 60, role_attribute(s.colour_flag, 3));
  direct_write(s, "STATUS", 0, 15, 64);
  set_colour_role(s, 6);
  std::uint8_t values = set_colour_role(s, 7);
  coloured_write(s, "File:  " + app.file.entry_file_name, 0, 17, 60, values);
  direct_write(s, "No.:  " + text::number(app.file.entry_count), 0, 18, 60);
  direct_write(s, "Marks:" + text::number(app.entries.number_of_marks), 0, 19, 60);
}

}  // namespace screen
