/*
 * Checks how UTF-8 bytes become keys, mostly through ScriptKeyboard: keys_of types the bytes into
 * its script and reads back the keys that came of them. One test compares chosen inputs, one runs
 * over the bytes from 128 to 255, and the last drives the decoder directly, because a cut from
 * outside cannot be written as bytes.
 */
#include "platform/utf8_keys.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/keys.h"
#include "platform/script_keyboard.h"
#include "text/text.h"

namespace {

const std::string& kForeign = keys::kForeignCharacter;

// Reading stops when nothing is pending, since one more wait without end on the empty script would
// throw ScriptEnded.
std::vector<std::string> keys_of(std::string_view utf8) {
  platform::ScriptKeyboard keyboard;
  keyboard.type_utf8(utf8);
  std::vector<std::string> out;
  while (keyboard.pending() > 0) out.push_back(keyboard.read_key(-1));
  return out;
}

// What the keyboard delivers for the bytes a UTF-8 terminal sends.
TEST(Utf8Keys, CharactersOfCodePage437ComeAsTheirBytes) {
  struct Case {
    const char* what;
    std::string utf8;
    std::vector<std::string> keys;
  };
  // In the overlong case 0xFF gives a foreign key at once, while 0xC0 and 0x80 are collected as
  // one two-byte character and give a single foreign key between them.
  const Case cases[] = {
      {"letters and symbols", "éñüß½£", {"\x82", "\xA4", "\x81", "\xE1", "\xAB", "\x9C"}},
      {"box drawing and blocks", "╔█", {"\xC9", "\xDB"}},
      {"plain bytes as they come", "A\r\x1b", {"A", "\r", "\x1b"}},
      {"a character code page 437 lacks", "€x", {kForeign, "x"}},
      {"beyond the plane", "\xF0\x9F\x8E\xAC!", {kForeign, "!"}},
      {"pictures of control bytes would be keys", "♥♪☺⌂", {kForeign, kForeign, kForeign, kForeign}},
      {"cut short by a plain byte",
       "\xC3"
       "A",
       {kForeign, "A"}},
      {"cut short by the next character", "\xE2\x82\xC3\xA9", {kForeign, "\x82"}},
      {"a stray continuation byte",
       "\xA9"
       "B",
       {kForeign, "B"}},
      {"no UTF-8 at all, and an overlong form", "\xFF\xC0\x80", {kForeign, kForeign}},
      {"still coming at the end", "a\xC3", {"a"}},
  };
  for (const Case& c : cases) EXPECT_EQ(keys_of(c.utf8), c.keys) << c.what;
}

// Every character above 127 of code page 437 can be typed, and only those.
TEST(Utf8Keys, EveryHighCharacterOfCodePage437) {
  for (int b = 0x80; b < 0x100; ++b) {
    std::string utf8;
    text::append_utf8(utf8, text::cp437_glyph(static_cast<unsigned char>(b)));
    EXPECT_EQ(keys_of(utf8), std::vector<std::string>{std::string(1, static_cast<char>(b))})
        << "byte " << b;
  }
}

// A function key that comes in the middle of a character ends it.
TEST(Utf8Keys, CutByAFunctionKey) {
  platform::Utf8Keys decoder;
  EXPECT_EQ(decoder.take(0xC3).count, 0);
  EXPECT_TRUE(decoder.cut());
  EXPECT_FALSE(decoder.cut());
  // After 0xC3 this byte would have completed é; with the lead byte dropped by cut() it is a stray
  // continuation.
  platform::Utf8Keys::Taken t = decoder.take(0xA9);
  ASSERT_EQ(t.count, 1);
  EXPECT_EQ(t.key[0], kForeign);
}

}  // namespace
