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

}  // namespace
