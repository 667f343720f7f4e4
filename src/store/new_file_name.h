#pragma once
// Naming a new file of a kind (a video file, a text file): the names of that kind already on
// the disk, the rule for a name and the line it is typed on.

#include <string>

struct App;

namespace store {

// The name-the-new-file screen for the files with the file-list extension in the folder of
// the prefix; the name in upper case, or empty for Esc.
std::string name_new_file(App& app, const std::string& prefix);

// The first eight characters may hold only letters, digits and "_".
bool valid_file_name(const std::string& name);

}  // namespace store
