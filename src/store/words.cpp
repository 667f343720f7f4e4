/*
 * Decodes one signed word; one whose second byte is missing counts as not reached.
 */
#include "store/words.h"

#include <cstdint>

namespace store {

int get_word(std::string_view bytes, int word) {
  std::size_t at = static_cast<std::size_t>(word - 1) * 2;
  if (word < 1 || at + 1 >= bytes.size()) return 0;
  auto lo = static_cast<unsigned char>(bytes[at]);
  auto hi = static_cast<unsigned char>(bytes[at + 1]);
  // The 16-bit cast brings back the sign: FF FF gives -1.
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
}

}  // namespace store
