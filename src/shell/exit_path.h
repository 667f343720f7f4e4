#pragma once
// Leaving the program, or giving up the video file to work with another one.

struct App;

namespace shell {

// Asks whether to work with a different data file. Y gives the file up and returns true (the
// caller goes on to choose a file); N closes the file, shows the farewell screen and returns
// false (the program is to end).
bool exit_path(App& app);

}  // namespace shell
