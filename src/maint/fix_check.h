#pragma once
// Before Fix rebuilds the selected file: the checker's look at its files as the disk holds
// them, so that a Fix can tell the user whether the file was sound or what it mended.

#include "store/file_check.h"

namespace search {
struct Program;
}

namespace maint {

// Reads the entry, pointer and available-entries files through the open set (the error
// window on a failure) and the name file as the program holds it, and checks them; false when
// the user gave a read up.
bool check_selected_file(search::Program& app, store::CheckReport& report);

}  // namespace maint
