#pragma once
// The pointer and available-entries files hold 16-bit signed words, least significant byte
// first. Words are numbered from 1 as the file layouts count them.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace store {

// Stores value (cut to 16 bits) as word `word` of bytes, which must be long enough. Inline: the
// pointer file is encoded whole at every link.
inline void put_word(std::string& bytes, int word, int value) {
  auto v = static_cast<std::uint16_t>(value);
  std::size_t at = static_cast<std::size_t>(word - 1) * 2;
  bytes[at] = static_cast<char>(v & 0xFF);
  bytes[at + 1] = static_cast<char>(v >> 8);
}
// Word `word` of bytes; a word the bytes do not reach is 0.
int get_word(std::string_view bytes, int word);

}  // namespace store
