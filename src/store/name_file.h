#pragma once
// The name file (.VNA) marks a video file on a disk: eleven text lines ended by carriage return
// and line feed (title, the six index ON flags as " 1" / " 0", four notice lines), then byte 26.

#include <string>
#include <string_view>

#include "app/video_file.h"

namespace store {

struct Program;

inline constexpr int kNameFileReadSize = 1024;

std::string name_file_bytes(const VideoFile& file);
// Title, index ON flags and notice lines from what was read. Flags that are missing stay on
// (an index left on only costs links; one wrongly off would leave stale chains); the Title
// index is always on. Notice lines not read are empty.
void load_name_file_bytes(VideoFile& file, std::string_view bytes);

// Creates the name file and writes it whole; the status of the first step that failed (the
// caller's retry loop shows it).
int write_name_file(Program& app);
// Opens, reads at most 1024 bytes and closes, with the error window ("open" or "read" with the
// entry file's name); the last status.
int read_name_file(Program& app);

}  // namespace store
