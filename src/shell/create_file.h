#pragma once
// Creating a new video file: its name, its indexes and its six files.

#include <string>

struct App;

namespace shell {

// A new, open, store::selected video file, or no file selected.
bool create_video_file(App& app);

// The name-the-new-file screen; the name in upper case, or empty for Esc.
std::string name_new_file(App& app);

// The first eight characters may hold only letters, digits and "_".
bool valid_file_name(const std::string& name);

}  // namespace shell
