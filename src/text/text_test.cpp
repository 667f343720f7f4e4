#include "text/text.h"

#include <gtest/gtest.h>

namespace {

TEST(UpperCase, OnlyLettersAToZ) {
  std::string t = "abc xyz 019 {}\x82";
  t += 'E';
  text::upper_case(t);
  EXPECT_EQ(t,
            "ABC XYZ 019 {}\x82"
            "E");
}

// Keys take the accented small letters that code page 437 has capitals of as those capitals;
// the rest stays, the letters without a capital and every symbol.
TEST(KeyUpperCase, AccentedLettersWithACapital) {
  auto cp437 = [](const char* utf8) { return text::utf8_to_cp437(utf8).bytes; };
  EXPECT_EQ(text::key_upper_cased(cp437("amélie çüäåæöñ")), cp437("AMÉLIE ÇÜÄÅÆÖÑ"));
  EXPECT_EQ(text::key_upper_cased(cp437("àèìòùáíóúÿß½£ É")), cp437("àèìòùáíóúÿß½£ É"));
  EXPECT_EQ(text::key_upper_cased("abc xyz 019 {}"), "ABC XYZ 019 {}");
  // Byte by byte, É (144) comes after every plain capital.
  EXPECT_GT(text::key_upper_cased(cp437("Amélie")), std::string("AMZ"));
}

TEST(Text, RoundHalfEven) {
  EXPECT_EQ(text::round_half_even(63.5), 64);
  EXPECT_EQ(text::round_half_even(62.5), 62);
  EXPECT_EQ(text::round_half_even(2.4), 2);
  EXPECT_EQ(text::round_half_even(-2.5), -2);
  EXPECT_EQ(text::round_half_even(-1.5), -2);
  // Numbers typed as long runs of digits stay whole numbers instead of overflowing.
  EXPECT_EQ(text::round_half_even(1e30), 9000000000000000000LL);
  EXPECT_EQ(text::round_half_even(-1e30), -9000000000000000000LL);
  EXPECT_EQ(text::round_half_even(0.0 / 0.0), 0);
}

// Every character code page 437 shows from 32 up comes back as its byte; what is not UTF-8, or
// not in the code page, stops the conversion at that character.
TEST(Utf8ToCp437, GivesBackTheBytesOrTheCharacterThatFailed) {
  std::string all;
  for (int b = 32; b < 256; ++b) all += static_cast<char>(b);
  text::Cp437Text back = text::utf8_to_cp437(text::cp437_to_utf8(all));
  EXPECT_TRUE(back.ok);
  EXPECT_EQ(back.bytes, all);

  struct Case {
    std::string utf8;
    std::string bytes;  // the characters before the failing one
    bool malformed;
    char32_t missing;
  };
  const Case failing[] = {
      {"Caf\xC3\xA9 \xE2\x80\xA6", "Caf\x82 ", false, U'\u2026'},  // an ellipsis
      {"\xE2\x82\xAC", "", false, U'\u20AC'},                      // the euro sign
      {"\xF0\x9F\x8E\xAC", "", false, U'\U0001F3AC'},              // four bytes
      {"a\x80", "a", true, 0},                                     // a stray continuation
      {"\xC0\x80", "", true, 0},                                   // an overlong NUL
      {"\xED\xA0\x80", "", true, 0},                               // a surrogate
      {"ab\xE2\x82", "ab", true, 0},                               // cut off
      {"\xC3(", "", true, 0},                                      // no continuation
      {"\xF8\x88\x80\x80\x80", "", true, 0},                       // no such lead byte
  };
  for (const Case& c : failing) {
    text::Cp437Text t = text::utf8_to_cp437(c.utf8);
    EXPECT_FALSE(t.ok) << c.utf8;
    EXPECT_EQ(t.bytes, c.bytes) << c.utf8;
    EXPECT_EQ(t.malformed, c.malformed) << c.utf8;
    EXPECT_EQ(t.missing, c.malformed ? 0 : c.missing) << c.utf8;
  }
}

}  // namespace
