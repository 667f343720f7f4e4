/*
 * Cuts one harness input into six optional files and packs such a set back, both with the same
 * 11-byte head. Any input splits: head bytes past its end count as 0, so an empty input gives six
 * files that are present but empty.
 */
#include "video_set_input.h"

#include <algorithm>

namespace fuzz {
namespace {

constexpr std::size_t kMostLength = 0xFFFF;

}  // namespace

VideoSet split_video_set(std::string_view input) {
  VideoSet set;
  const auto byte = [&](std::size_t at) {
    return at < input.size() ? static_cast<unsigned char>(input[at]) : 0u;
  };
  const unsigned missing = byte(0);
  std::size_t at = 1 + 2 * kEntryFile;
  for (std::size_t k = 0; k < kSetFiles; ++k) {
    std::size_t length =
        k == kEntryFile ? std::string_view::npos : byte(1 + 2 * k) | byte(2 + 2 * k) << 8;
    std::string_view part = at < input.size() ? input.substr(at, length) : std::string_view();
    at += part.size();
    // A missing file's bytes have been stepped over all the same, so the later files start where
    // the lengths put them.
    if (!(missing & 1u << k)) set[k] = std::string(part);
  }
  return set;
}

std::string join_video_set(const VideoSet& set) {
  std::string head(1 + 2 * kEntryFile, '\0');
  std::string files;
  for (std::size_t k = 0; k < kSetFiles; ++k) {
    std::string part = set[k].value_or("");
    if (!set[k]) head[0] = static_cast<char>(head[0] | 1 << k);
    if (k != kEntryFile) {
      part.resize(std::min(part.size(), kMostLength));
      head[1 + 2 * k] = static_cast<char>(part.size() & 0xFF);
      head[2 + 2 * k] = static_cast<char>(part.size() >> 8);
    }
    files += part;
  }
  return head + files;
}

}  // namespace fuzz
