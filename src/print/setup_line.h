#pragma once

#include <string>

struct App;

namespace print {

// Edits printer setting n (1..12) on the printer setup screen; returns the ending key.
std::string setup_line_edit(App& app, int n);

}  // namespace print
