#pragma once

#include <string>

#include "screen/line_editor.h"

struct App;

namespace print {

// Edits printer setting n (1..12) on the printer setup screen; returns the ending key.
std::string setup_line_edit(App& app, int n);

// The printer setup screen's lines for the numbered-line editor.
screen::FormLines setup_lines(App& app);

}  // namespace print
