#pragma once
// Creating a new video file: its name, its indexes and its six files.

#include <string>

struct App;

namespace shell {

// A new, open, store::selected video file, or no file selected.
bool create_video_file(App& app);

}  // namespace shell
