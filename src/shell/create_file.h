#pragma once
// Creating a new video file: its name, its indexes and its six files.

#include <string>

struct App;

namespace shell {

// A new, open, store::selected video file, or no file selected.
bool create_video_file(App& app);

// Makes the six files of the video file that app.file names (prefix, file names, title, index
// ON flags), with the printer setup's defaults and no facts, and leaves it selected with its
// three files open: the steps of a creation after its questions. False, no file selected, when
// a step was given up.
bool make_video_file(App& app);

}  // namespace shell
