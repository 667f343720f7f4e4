#pragma once
// The bytes of the four files that hold a video file's entries, read for a look at them without
// changing anything: each file is opened for reading only (a missing one is never created) and
// read no further than the program itself would ever read it, so that a huge or endless file
// cannot make the reader run away.

#include <string>
#include <string_view>

#include "platform/files.h"

namespace store {

inline constexpr std::size_t kEntryFileReadLimit = 32767u * 778u + 1u;  // one byte tells "more"

struct VideoFileBytes {
  std::string name_file;       // the first 1024 bytes
  std::string entry_file;      // at most kEntryFileReadLimit bytes
  std::string pointer_file;    // the first 5772 bytes
  std::string available_file;  // the first 200 bytes
};

struct ReadFailure {
  int status = 0;    // 0 when all four were read
  std::string name;  // the file that could not be opened or read
};

// Reads the files of the video file whose entry file is `entry_file` (a name as the program
// gives it to the disk, ending in ".V").
ReadFailure read_video_file_bytes(platform::Files& files, std::string_view entry_file,
                                  VideoFileBytes& out);

}  // namespace store
