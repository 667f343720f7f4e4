#pragma once
// The numbered-line editor: walks the lines of a form, then lets the user pick lines to change.
// The form kind chooses the rules of each line: "" the entry form, "PSETUP" the printer setup,
// "STAR" the star search, "KEYWORD" the free-form criteria.

#include <string>

struct App;

namespace entries {

// Start kind 1 walks all lines from first, 3 from line 2, 2 goes straight to the line-number
// question. Returns the ending key; Ctrl-C when the user cancelled.
std::string numbered_line_editor(App& app, int start_kind, int first_line, int last_line,
                                 const std::string& form_kind);

// Edits one line of a form of the given kind; returns its ending key.
std::string line_edit(App& app, int line, const std::string& form_kind);

}  // namespace entries
