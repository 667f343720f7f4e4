/*
 * Joins cursor placing with typing or printing for the lines of the form. Each function sets its
 * own place first, so callers need not know where the cursor was left.
 */
#include "entries/field_input.h"

#include "app/app.h"
#include "screen/centre.h"

namespace entries {

screen::LineInput type_value(App& app, int row, int col, int length) {
  screen::locate(app.screen, row, col);
  // Only the row and length are handed over; the column comes from the cursor, so locate has to
  // run before the line input.
  screen::LineInput in;
  in.row = row;
  in.max_length = length;
  screen::line_input(app, in);
  return in;
}

void blank_places(App& app, int row, int col, int n) {
  screen::locate(app.screen, row, col);
  screen::print_blanks(app.screen, n);
  screen::locate(app.screen, row, col);
}

void write_at(App& app, int row, int col, std::string_view text) {
  screen::locate(app.screen, row, col);
  screen::print(app.screen, text);
}

void show_hint(App& app, std::string_view hint, screen::Role role) {
  screen::centre_on_screen(app.screen, hint, kHintRow, screen::role_attribute(app.screen, role));
}

void clear_rows_from(App& app, int row, int n) {
  screen::locate(app.screen, row, 1);
  screen::clear_rows(app, n);
}

}  // namespace entries
