#pragma once
// The entry form: the framed screen with the numbered field labels and a top line that says
// what is being done, and the display of the current entry's values on it.

#include <string>

struct App;

namespace entries {

// The top line for the mode letter in use.
std::string form_top_line(const App& app);

// Draws the empty form; colour role 6 is selected afterwards.
void form_screen(App& app);

// Writes the values of app.current onto the form.
void entry_display(App& app);

// The names of the codes in a Category, Awards or Rated field, joined with ", ".
std::string code_names(const App& app, int field, const std::string& codes);

}  // namespace entries
