#pragma once
// Choosing a video file from a disk and opening it, and checking after a disk swap that the
// data disk is back.

struct App;

namespace store {

// The Access menu's select (create = false) and create choices, and the exit path's Y.
void choose_file(App& app, bool create);

// Reads the selected file's name file, counters, free-entry list, facts and printer setup and
// keeps its three files open. False (no file selected) when the user gave it up.
bool open_selected_file(App& app);

// After the program disk may have been in the drive: true while the right data disk is there;
// false when the user gave the file up (no file selected).
bool verify_data_disk(App& app);

// No file selected any more: no entry file name, no entries counted, no marks. Its files stay
// open until the next open or close of a set.
void deselect_file(App& app);

// "There are no entries" / "in this file." and a key.
void no_entries_message(App& app);

}  // namespace store
