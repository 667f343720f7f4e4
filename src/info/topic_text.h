#pragma once
// A topic's text file (an instruction topic, a fact or tip of a video file) cut into the lines
// the text viewer shows: only its first 8400 bytes are read, lines too wide for the viewer are
// left out and at most 120 lines are kept. Every text ends with one empty line.

#include <string>
#include <string_view>
#include <vector>

namespace info {

inline constexpr std::size_t kTopicTextBytes = 8400;  // 70 characters for each of 120 lines
inline constexpr std::size_t kDisplayLines = 120;
inline constexpr std::size_t kDisplayLineWidth = 78;

std::vector<std::string> topic_display_lines(std::string_view bytes);

}  // namespace info
