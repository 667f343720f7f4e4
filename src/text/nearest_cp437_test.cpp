#include "text/nearest_cp437.h"

#include <gtest/gtest.h>

#include "text/text.h"

namespace {

// What the code page holds is kept as its byte; what it lacks becomes its nearest, each such
// character told in order; text that is not UTF-8 stops there.
TEST(NearestCp437, KeepsWhatTheCodePageHoldsAndWritesTheNearestOfTheRest) {
  struct Case {
    std::string utf8, bytes;
    std::u32string replaced;
  };
  const Case cases[] = {
      {"Am\xC3\xA9lie \xC2\xBD", "Am\x82lie \xAB", U""},
      {"\xC3\x88ve", "Eve", U"\u00C8"},
      {"T\xC5\x8Dky\xC5\x8D Monogatari", "Tokyo Monogatari", U"\u014D\u014D"},
      {"Don\xE2\x80\x99t Look Now", "Don't Look Now", U"\u2019"},
      {"\xE2\x80\x9CM\xE2\x80\x9D \xE2\x80\x93 1931", "'M' - 1931", U"\u201C\u201D\u2013"},
      {"I \xE2\x99\xA5 NY \xE2\x8C\x82", "I ? NY ?", U"\u2665\u2302"},  // at control places
      {"\xC5\x81\xC3\xB3"
       "d\xC5\xBA",
       "L\xA2"
       "dz",
       U"\u0141\u017A"},  // the o with an acute is held
      {"\xC5\x92uvre", "OEuvre", U"\u0152"},
      {"Wait\xE2\x80\xA6", "Wait...", U"\u2026"},
      {"e\xCC\x81t\xC3\xA9", "et\x82", U"\u0301"},  // a combining accent goes
      {"Nguy\xE1\xBB\x85n", "Nguyen", U"\u1EC5"},
      {"\xE5\xA4\xA9\xF0\x9F\x8E\xAC", "??", U"\u5929\U0001F3AC"},
      {"ok\xFFmore", "ok", U""},
  };
  for (const Case& c : cases) {
    const text::NearestCp437Text t = text::utf8_to_nearest_cp437(c.utf8);
    EXPECT_EQ(t.bytes, c.bytes) << c.utf8;
    EXPECT_EQ(std::u32string(t.replaced.begin(), t.replaced.end()), c.replaced) << c.utf8;
    EXPECT_EQ(t.malformed, c.utf8 == "ok\xFFmore") << c.utf8;
  }
}

// Every Latin letter with an accent that the code page lacks becomes a plain letter of the
// same case: none is left as "?".
TEST(NearestCp437, EveryAccentedLatinLetterBecomesALetter) {
  for (char32_t c = 0x00C0; c <= 0x017F; ++c) {
    if (text::cp437_byte(c) != 0 || c == 0x00D7 || c == 0x00F7) continue;
    const std::string_view t = text::nearest_cp437(c);
    ASSERT_FALSE(t.empty()) << static_cast<unsigned>(c);
    for (char l : t)
      EXPECT_TRUE((l >= 'A' && l <= 'Z') || (l >= 'a' && l <= 'z')) << static_cast<unsigned>(c);
  }
}

}  // namespace
