/*
 * Puts the screen's line input and cursor output to work at one place of the form, and writes or
 * wipes the hint row. No state is held here: a typed value goes back to the caller, the rest goes
 * to the app's screen.
 */
#include "entries/field_input.h"

#include "entries/program.h"
#include "screen/centre.h"

namespace entries {

screen::LineInput type_value(Program& app, int row, int col, int length) {
  // The column reaches the line input only through the cursor here, as start_col is not set.
  screen::locate(app.screen, row, col);
  screen::LineInput in;
  in.row = row;
  in.max_length = length;
  in.all_characters = true;
  screen::line_input(app, in);
  return in;
}

screen::LineInput edit_value(Program& app, int row, int col, int length, std::string_view text) {
  screen::LineInput in;
  in.row = row;
  in.start_col = col;
  in.max_length = length;
  // Text longer than the field is cut to its first `length` characters; length must not be
  // negative, or the cast turns it into a huge count.
  in.text = std::string(text.substr(0, static_cast<std::size_t>(length)));
  in.all_characters = true;
  screen::line_input_on_text(app, in);
  return in;
}

void refuse(Program& app, std::string_view why) {
  screen::Screen& s = app.screen;
  // The whole row is blanked first, so a short reason leaves no ends of a longer hint beside it.
  screen::coloured_write(s, std::string(screen::kCols, ' '), 0, kHintRow, 1,
                         screen::role_attribute(s, screen::Role::kOrdinary));
  show_hint(app, why, screen::Role::kHint);
}

void blank_places(Program& app, int row, int col, int n) {
  screen::locate(app.screen, row, col);
  screen::print_blanks(app.screen, n);
  screen::locate(app.screen, row, col);
}

void write_at(Program& app, int row, int col, std::string_view text) {
  screen::locate(app.screen, row, col);
  screen::print(app.screen, text);
}

void show_hint(Program& app, std::string_view hint, screen::Role role) {
  screen::centre_on_screen(app.screen, hint, kHintRow, screen::role_attribute(app.screen, role));
}

void clear_rows_from(Program& app, int row, int n) {
  screen::locate(app.screen, row, 1);
  screen::clear_rows(app, n);
}

}  // namespace entries
