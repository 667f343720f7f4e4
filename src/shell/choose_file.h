#pragma once
// Choosing a video file from a disk and opening it: a step of the program's flow, from the
// Access menu's select and create choices and from the exit path.

#include <string>

struct App;

namespace shell {

// The Access menu's select (create = false) and create choices, and the exit path's Y.
void choose_file(App& app, bool create);

// Reads the selected file's name file, counters, free-entry list, facts and printer setup and
// keeps its three files open. False (no file selected) when the user gave it up.
bool open_selected_file(App& app);

// Opens the video file of that entry file name ("FILMS.V") with that directory prefix as
// choosing it does: open_selected_file, then the entries an addition left waiting offered to
// Recover. False (no file selected) when the user gave it up.
bool open_chosen_file(App& app, const std::string& prefix, const std::string& entry_file_name);

}  // namespace shell
