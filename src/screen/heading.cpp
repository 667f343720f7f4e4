/*
 * Draws the frame, heading and key help of a menu screen into the console's screen memory. The
 * heading goes over the frame, since its dividers join the frame's top edge. The working date is
 * kept in the console, so later headings show the same date, while the time is read afresh on each
 * call.
 */
#include "screen/heading.h"

#include <cstdio>
#include <string>

#include "screen/centre.h"
#include "screen/console.h"
#include "screen/prompts.h"

namespace screen {
namespace {

std::string two_digits(int n) {
  char b[8];
  std::snprintf(b, sizeof b, "%02d", n % 100);
  return b;
}

}  // namespace

void screen_frame(Console& c, int bottom) {
  std::uint8_t attr = set_colour_role(c.screen, Role::kFrame);
  framed_panel(c.screen, attr, 2, attr, 0, 1, 1, bottom, 80);
}

void screen_heading(Console& c, std::string_view title) {
  Screen& s = c.screen;
  std::uint8_t attr = set_colour_role(s, Role::kFrame);
  platform::DateTime now = c.clock.now();
  std::string& date = c.working_date;
  if (date.empty()) {
    char b[16];
    std::snprintf(b, sizeof b, "%02d-%02d-%04d", now.month % 100, now.day % 100, now.year % 10000);
    date = b;
  }
  // Row 3 is laid down whole first; written after the loop, it would wipe out the junctions at
  // columns 16 and 67.
  coloured_write(s, "\xCC" + std::string(78, '\xCD') + "\xB9", 0, 3, 1, attr);
  for (int col : {16, 67}) {
    coloured_write(s, "\xCB", 0, 1, col, attr);
    direct_write(s, "\xBA", 0, 2, col);
    direct_write(s, "\xCA", 0, 3, col);
  }
  direct_write(s, date, 0, 2, 4);
  direct_write(s,
               two_digits(now.hour) + ":" + two_digits(now.minute) + ":" + two_digits(now.second),
               0, 2, 70);
  // A title written over a longer one leaves nothing of it.
  coloured_write(s, std::string(50, ' '), 0, 2, 17, attr);
  // A title of 48 characters starts at column 17, just inside the left divider; 49 gives 16.5,
  // which rounds to 16 and covers it.
  centre_on_screen(s, title, 2, attr);
}

void list_help_lines(Console& c, std::string_view list_kind) {
  Screen& s = c.screen;
  clear_rows_at(c, 24, 2);
  std::uint8_t attr = set_colour_role(s, Role::kKeyHelp);
  centre_on_screen(
      s, "\x18 \x19 to highlight, PgUp PgDn Home End to scroll, <Return> to view entry", 24, attr);
  std::string keys = "(P)rint screen, Print (A)ll, (C)hange search, <Esc> to main menu";
  // The prefix adds 15 characters to 64, and the 79 still fit the row.
  if (list_kind == "SORT") keys = "(S)ort rating, " + keys;
  centre_on_screen(s, keys, 25, attr);
}

void choice_help_lines(Console& c) {
  Screen& s = c.screen;
  clear_rows_at(c, 24, 2);
  std::uint8_t attr = set_colour_role(s, Role::kKeyHelp);
  centre_on_screen(s, "Use \x18 \x19 \x1A \x1B  to highlight selection", 24, attr);
  centre_on_screen(s, "Press <Return> to select or <Esc> to cancel", 25, attr);
}

}  // namespace screen
