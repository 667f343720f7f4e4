#pragma once
// The six files of the selected video file and its lock file, which nothing written for other
// programs (a text file, the printer's file) may ever go into, whatever link or name leads
// there: a file put in the lock file's place would let a second writer in.

#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Files;
}

namespace store {

struct Program;
struct VideoFile;

// Their paths on the disk: of the video file named in `file`, and of the selected one.
std::vector<std::string> own_file_paths(platform::Files& files, const VideoFile& file);
std::vector<std::string> own_file_paths(Program& app);

// True when the DOS name stands for one of them (platform/same_file.h).
bool is_own_file(Program& app, std::string_view dos_name);

// Tells the printer to keep off them: called once a file is selected.
void keep_printer_off_own_files(Program& app);

}  // namespace store
