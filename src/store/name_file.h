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

// Writes the name file whole, under a name no list shows ("FILMS.VN$"), and then gives it its
// own in one step, so that a video file is listed with the whole of its name file or not at
// all; the status of the first step that failed (the caller's retry loop shows it).
int write_name_file(Program& app);
// Takes the name file out of the lists (under the name write_name_file writes to) while the
// files of a new video file of the same stem are made; 0 also when there is none.
int hide_name_file(Program& app);
// Opens, reads at most 1024 bytes and closes, with the error window ("open" or "read" with the
// entry file's name); the last status. Whether the name file is whole, as the program writes
// it (store::name_file_sound), is noted in the file's name_file_sound.
int read_name_file(Program& app);

}  // namespace store
