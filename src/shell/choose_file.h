#pragma once
// Choosing a video file from a disk and opening it: a step of the program's flow, from the
// Access menu's select and create choices and from the exit path.

struct App;

namespace shell {

// The Access menu's select (create = false) and create choices, and the exit path's Y.
void choose_file(App& app, bool create);

// Reads the selected file's name file, counters, free-entry list, facts and printer setup and
// keeps its three files open. False (no file selected) when the user gave it up.
bool open_selected_file(App& app);

}  // namespace shell
