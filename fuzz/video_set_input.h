#pragma once
// How a harness input holds the six files of a video file: a byte whose bit k says that file k
// is missing, the lengths of files 0..4 as 16-bit little-endian words, then the files one after
// another, the entry file taking whatever is left. Files in the order of kSetEndings.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace fuzz {

// What each file adds to the entry file's name: name file, pointer file, available-entries
// file, facts file, printer setup file, entry file.
inline constexpr std::array<const char*, 6> kSetEndings = {"NA", "PO", "AV", "0", "PR", ""};
inline constexpr std::size_t kSetFiles = kSetEndings.size();
inline constexpr std::size_t kEntryFile = kSetFiles - 1;

using VideoSet = std::array<std::optional<std::string>, kSetFiles>;

VideoSet split_video_set(std::string_view input);
// The input that splits into the set; files 0..4 longer than a word can tell are cut.
std::string join_video_set(const VideoSet& set);

}  // namespace fuzz
