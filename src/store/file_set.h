#pragma once
// The six files of a video file share one stem: the first eight characters of the title typed
// when it was created. The entry file name is stem + ".V"; the others add two letters (or one
// digit) to it. Names held in the VideoFile are without the directory prefix.

#include <string>
#include <string_view>

#include "store/video_file.h"

namespace store {

std::string file_stem(std::string_view title);
// The stem of a video file's names: its entry file name without ".V".
std::string entry_stem(const VideoFile& file);

// Sets the prefix and the entry, pointer, available-entries and facts file names.
void name_file_set(VideoFile& file, std::string_view prefix, std::string_view stem);

// Full names (prefix included), as the system and the error window see them.
std::string entry_file_path(const VideoFile& file);
std::string name_file_path(const VideoFile& file);
std::string pointer_file_path(const VideoFile& file);
std::string available_file_path(const VideoFile& file);
std::string facts_file_path(const VideoFile& file);
std::string printer_file_path(const VideoFile& file);

}  // namespace store
