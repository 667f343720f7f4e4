#pragma once
// A video file named on the command line as PATH/NAME: the folder of its files and the name
// they share, given with or without the entry file's ".V" and matched on the disk without
// regard to case.

#include <ostream>
#include <string>

#include "store/video_file_bytes.h"

namespace shell {

struct VideoFilePath {
  std::string folder;  // "." when the path names none
  std::string stem;    // the name without ".V", as given
};

// Splits the path; false, told on err, when it cannot name a video file (no name, or one with
// a drive or backslash that the disk layer would take for its own).
bool split_video_file_path(const std::string& path, VideoFilePath& out, std::ostream& err);

// Reads the files of the video file the path names for a look at them, changing nothing and
// without its lock; false, told on err, when the path names none, there is no such video file
// (no name file) or a file cannot be read. Another program writing the file meanwhile is told
// on err.
bool read_video_file_at(const std::string& path, store::VideoFileBytes& bytes, std::ostream& err);

}  // namespace shell
