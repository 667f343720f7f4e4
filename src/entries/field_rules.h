#pragma once
// The rules by which each line of the entry form is typed and checked, in entry mode (the
// typed values become the entry's) and in criteria mode (they are search criteria and five
// lines take a range).

#include <string>

#include "screen/line_editor.h"

struct App;

namespace entries {

// Criteria are typed for the search by fields ("S") and for printing by fields ("P").
bool criteria_mode(const App& app);

// Edits line 1..22 of the entry form into app.current; returns the ending key. Other lines
// are not edited.
std::string entry_line_edit(App& app, int line);

// The entry form's lines for the numbered-line editor: after line 1 of a new entry only
// Ctrl-C is offered, since the entry needs its title.
screen::FormLines entry_form_lines(App& app);

}  // namespace entries
