/*
 * Draws the plain pages around a maintenance procedure by writing text at fixed rows and columns
 * with the attribute of a colour role. The opening page returns the user's answer and the closing
 * page holds until a key is read. Between them the waiting page clears the screen once, and the
 * progress lines are then written over it in place, without clearing again.
 */
#include "maint/procedure_screen.h"

#include <algorithm>

#include "screen/centre.h"
#include "screen/keyboard_input.h"
#include "screen/progress_pace.h"
#include "screen/prompts.h"
#include "search/program.h"
#include "text/text.h"

namespace maint {

bool procedure_start(search::Program& app, std::string_view title,
                     const std::vector<std::pair<int, std::string>>& lines, int question_row) {
  screen::Screen& s = app.screen;
  screen::set_colour_role(s, screen::Role::kOrdinary);
  screen::clear_screen(s);
  screen::show_cursor(s, false);
  const std::uint8_t band = screen::role_attribute(s, screen::Role::kNotice);
  // The whole row is filled with the band's attribute before the title goes over it; in the other
  // order the blanks would wipe the title out.
  screen::coloured_write(s, std::string(screen::kCols, ' '), 0, 1, 1, band);
  screen::centre_on_screen(s, title, 1, band);
  const std::uint8_t ordinary = screen::set_colour_role(s, screen::Role::kOrdinary);
  for (const auto& [row, text] : lines) screen::coloured_write(s, text, 0, row, 1, ordinary);
  screen::locate(s, question_row, 1);
  const bool go_on = screen::yes_no(app, "Do you want to continue") == 'Y';
  screen::show_cursor(s, false);
  return go_on;
}

void closing_message(search::Program& app, const std::vector<std::string>& lines) {
  screen::Screen& s = app.screen;
  screen::set_colour_role(s, screen::Role::kOrdinary);
  screen::clear_screen(s);
  const std::uint8_t top = screen::role_attribute(s, screen::Role::kTopLine);
  // Line i goes to row 1 + i, so 13 lines fill rows 1 to 13; a fourteenth would share row 14 with
  // the prompt below.
  for (std::size_t i = 0; i < lines.size(); ++i)
    screen::coloured_write(s, lines[i], 0, 1 + static_cast<int>(i), 1, top);
  const std::uint8_t ordinary = screen::set_colour_role(s, screen::Role::kOrdinary);
  screen::coloured_write(s, "Press any key to continue: ", 0, 14, 27, ordinary);
  // The prompt is 27 characters from column 27, so the cursor waits right behind it, at 54.
  screen::locate(s, 14, 54);
  screen::show_cursor(s, true);
  screen::read_key(app);
  screen::show_cursor(s, false);
}

void please_wait(search::Program& app) {
  screen::Screen& s = app.screen;
  const std::uint8_t ordinary = screen::set_colour_role(s, screen::Role::kOrdinary);
  screen::clear_screen(s);
  screen::coloured_write(s, "Please wait ...", 0, 10, 3, ordinary);
}

void show_transfer_progress(search::Program& app, int n, int of, screen::ProgressPace& pace) {
  screen::Screen& s = app.screen;
  const std::uint8_t ordinary = screen::role_attribute(s, screen::Role::kOrdinary);
  // A width of 38 from column 3 ends at column 40, clear of the percentage at 42.
  screen::coloured_write(s, text::fit("Transferring entry #" + text::number(n), 38), 0, 10, 3,
                         ordinary);
  // With `of` at 0 the divisor becomes 1, so there is no division by zero. Entry 1 of 8 is 12.5,
  // shown as 12.
  const long long percent = text::round_half_even(100.0 * n / std::max(of, 1));
  screen::coloured_write(s, text::number(static_cast<double>(percent)) + " % complete", 0, 10, 42,
                         ordinary);
  pace.present();
}

}  // namespace maint
