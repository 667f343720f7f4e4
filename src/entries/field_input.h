#pragma once
// What every line of the entry form does at its place: typing a value in a field of fill
// characters, blanking places, writing a value, and the hint row under the form.

#include <string>
#include <string_view>

#include "screen/prompts.h"

namespace entries {

struct Program;

inline constexpr int kHintRow = 22;

// Types a value with the line input in a fresh field of `length` places at (row, col); letters
// stay as typed, and every character of code page 437 is taken.
screen::LineInput type_value(Program& app, int row, int col, int length);
// The same from `text`, shown in the field with the cursor behind it.
screen::LineInput edit_value(Program& app, int row, int col, int length, std::string_view text);

// Says on the hint row why a value was not taken; the colour in use stays.
void refuse(Program& app, std::string_view why);

// Writes n blanks at (row, col) in the current colour and puts the cursor back there.
void blank_places(Program& app, int row, int col, int n);

// Writes text at (row, col) with cursor output in the current colour.
void write_at(Program& app, int row, int col, std::string_view text);

// Shows a hint centred on the hint row in a colour role (the current colour stays).
void show_hint(Program& app, std::string_view hint, screen::Role role);

// Blanks n rows from row (the prompt row 24 up to column 79); colour role 6 is selected after.
void clear_rows_from(Program& app, int row, int n);

}  // namespace entries
