#pragma once
// Naming a new file of a kind (a video file, a text file): the names of that kind already on
// the disk, the rule for a name and the line it is typed on.

#include <string>

#include "store/file_kind.h"

namespace store {

struct Program;

// The name-the-new-file screen for the files of the kind in the folder of the prefix; the name
// in upper case, or empty for Esc.
std::string name_new_file(Program& app, const std::string& prefix, const FileKind& kind);

// The first eight characters may hold only letters, digits and "_".
bool valid_file_name(const std::string& name);

}  // namespace store
