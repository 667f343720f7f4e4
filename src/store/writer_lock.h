#pragma once
// One writer per video file. A program that opens a video file for writing (selecting or
// creating it, `zornix import`) holds its lock until it gives the file up; another program that
// finds it held may open the file read-only, in which nothing is written: searching, viewing,
// listing, printing and exporting work, and every command that writes says why it cannot.

#include <string>
#include <string_view>

#include "store/video_file.h"

namespace store {
struct Program;
}

namespace platform {
class Files;
}

namespace store {

// The file the lock is held through: stem + ".VLK" beside the six files, always in upper case,
// so that every program names the same one however the video file was named to it.
std::string lock_file_path(const VideoFile& file);

// Takes the lock of the video file named in app.file (its prefix and entry file name). 0 when
// this program holds it (or held it already); status::kLockViolation when another program
// holds it, holder its process id (0 when not known), or when something else than a plain file
// stands in place of the lock file (holder platform::kLockFileInTheWay); any other status when
// the disk keeps no locks: the file may then be opened, unlocked.
int lock_video_file(Program& app, int& holder);
// True when the status of lock_video_file says the disk keeps no locks, so the file would be
// written unlocked: not when the folder is not there or the disk is write-protected, where the
// opening fails by itself and says so.
bool unlocked_disk(int status);
// Gives the lock up, when this program holds it.
void unlock_video_file(Program& app);

// The process that holds the lock of the video file named by the lock file's DOS name, 0 when
// none does (or it cannot be told), platform::kLockFileInTheWay when no lock can be held there.
int lock_holder(platform::Files& files, std::string_view lock_file);

// "FILMS is open in another ZORNIX (process 1234)"; "FILMS's lock (.VLK) is not a plain file"
// for a lock file in the way.
std::string held_elsewhere(std::string_view name, int holder);

// True, after telling the user why, when the selected file is open read-only.
bool refuse_writing(Program& app);

}  // namespace store
