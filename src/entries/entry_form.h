#pragma once
// The entry form: the framed screen with the numbered field labels and a top line that says
// what is being done, and the display of the current entry's values on it.

#include <string>

#include "app/record_buffer.h"
#include "entries/form_mode.h"

struct App;

namespace entries {

// The top line of the form in a mode.
std::string form_top_line(const App& app, FormMode mode);

// Draws the empty form with the top line of the mode; colour role 6 is selected afterwards.
void form_screen(App& app, FormMode mode);

// Writes the values of an entry onto the form.
void entry_display(App& app, const store::RecordBuffer& entry);

// The names of the codes in a Category, Awards or Rated field, joined with ", ".
std::string code_names(const App& app, int field, const std::string& codes);

}  // namespace entries
