#pragma once
// The entry form: the framed screen with the numbered field labels and a top line that says
// what is being done, and the display of the current entry's values on it.

#include <string>

#include "app/record_buffer.h"
#include "entries/form_mode.h"

namespace entries {

struct Program;

// The top line of the form in a mode.
std::string form_top_line(const Program& app, FormMode mode);

// Draws the empty form with the top line of the mode; colour role 6 is selected afterwards.
void form_screen(Program& app, FormMode mode);

// Writes the values of an entry onto the form.
void entry_display(Program& app, const store::RecordBuffer& entry);

// The names of the codes in a Category, Awards or Rated field, joined with ", ".
std::string code_names(const Program& app, int field, const std::string& codes);

}  // namespace entries
