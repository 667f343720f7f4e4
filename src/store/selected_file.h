#pragma once
// The selected video file as the rest of the program meets it: giving it up, checking after a
// disk swap that its data disk is back, and telling that it holds no entries.

struct App;

namespace store {

// No file selected any more: no entry file name, no entries counted, no marks, its lock given
// up. Its files stay open until the next open or close of a set.
void deselect_file(App& app);

// Closes the set and deselects the file.
void give_up_file(App& app);

// After the program disk may have been in the drive: true while the right data disk is there;
// false when the user gave the file up (no file selected).
bool verify_data_disk(App& app);

// "There are no entries" / "in this file." and a key.
void no_entries_message(App& app);

}  // namespace store
