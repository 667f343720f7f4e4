#pragma once

#include <string>

#include "screen/line_editor.h"

namespace print {

struct Program;

// Edits printer setting n (1..12) on the printer setup screen; returns the ending key.
std::string setup_line_edit(Program& app, int n);

// The printer setup screen's lines for the numbered-line editor.
screen::FormLines setup_lines(Program& app);

}  // namespace print
