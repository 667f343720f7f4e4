#pragma once
// The file checker (store/file_check.h) run on the selected video file from the program itself:
// its files read through the file-access layer and the error window, as every read of the
// program is.

#include <optional>

#include "store/file_check.h"

struct App;

namespace store {

// The checker's report; nothing when the user gave up a read that failed.
std::optional<CheckReport> check_selected_file(App& app);

}  // namespace store
