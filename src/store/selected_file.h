#pragma once
// The selected video file as the rest of the program meets it: giving it up, checking after a
// disk swap that its data disk is back, and telling that it holds no entries.

namespace store {

struct Program;

// No file selected any more: no entry file name, no entries counted, its lock given up; the
// floors above are told (the marks go). Its files stay open until the next open or close of a
// set.
void deselect_file(Program& app);

// Closes the set and deselects the file.
void give_up_file(Program& app);

// After the program disk may have been in the drive: true while the right data disk is there;
// false when the user gave the file up (no file selected).
bool verify_data_disk(Program& app);

// "There are no entries" / "in this file." and a key.
void no_entries_message(Program& app);

}  // namespace store
