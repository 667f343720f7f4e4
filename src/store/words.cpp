#include "store/words.h"

#include <cstdint>

namespace store {

void put_word(std::string& bytes, int word, int value) {
  auto v = static_cast<std::uint16_t>(value);
  std::size_t at = static_cast<std::size_t>(word - 1) * 2;
  bytes[at] = static_cast<char>(v & 0xFF);
  bytes[at + 1] = static_cast<char>(v >> 8);
}

int get_word(std::string_view bytes, int word) {
  std::size_t at = static_cast<std::size_t>(word - 1) * 2;
  if (word < 1 || at + 1 >= bytes.size()) return 0;
  auto lo = static_cast<unsigned char>(bytes[at]);
  auto hi = static_cast<unsigned char>(bytes[at + 1]);
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
}

}  // namespace store
