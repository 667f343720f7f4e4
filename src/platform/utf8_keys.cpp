#include "platform/utf8_keys.h"

#include "platform/keys.h"
#include "text/text.h"

namespace platform {
namespace {

// The length of the character a lead byte begins, 0 for a byte that begins none.
std::size_t sequence_length(unsigned char lead) {
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

bool continues(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// The key of a whole character: its code page 437 byte above 127, or a foreign character.
std::string key_of(std::string_view sequence) {
  const text::Utf8Char ch = text::decode_utf8(sequence, 0);
  const unsigned char byte = ch.length == sequence.size() ? text::cp437_byte(ch.c) : 0;
  return byte >= 0x80 ? std::string(1, static_cast<char>(byte)) : keys::kForeignCharacter;
}

}  // namespace

bool Utf8Keys::cut() {
  const bool was = !pending_.empty();
  pending_.clear();
  needed_ = 0;
  return was;
}

Utf8Keys::Taken Utf8Keys::take(unsigned char byte) {
  Taken t;
  if (!pending_.empty() && continues(byte)) {
    pending_ += static_cast<char>(byte);
    if (pending_.size() < needed_) return t;
    t.key[t.count++] = key_of(pending_);
    cut();
    return t;
  }
  if (cut()) t.key[t.count++] = keys::kForeignCharacter;
  if (byte < 0x80) {
    t.key[t.count++] = std::string(1, static_cast<char>(byte));
    return t;
  }
  needed_ = sequence_length(byte);
  if (needed_ == 0) {
    t.key[t.count++] = keys::kForeignCharacter;  // a stray continuation, or no UTF-8 at all
    return t;
  }
  pending_ = static_cast<char>(byte);
  return t;
}

}  // namespace platform
