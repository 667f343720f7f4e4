#include "screen/screen.h"

#include <gtest/gtest.h>

#include "screen/text.h"

namespace {

TEST(ColourRoles, AttributeBytes) {
  EXPECT_EQ(screen::role_attribute('Y', 12), 244);
  EXPECT_EQ(screen::role_attribute('Y', 5), 148);
  EXPECT_EQ(screen::role_attribute('N', 5), 143);
  EXPECT_EQ(screen::role_attribute('Y', 99), screen::role_attribute('Y', 1));
}

TEST(Text, RoundHalfEven) {
  EXPECT_EQ(text::round_half_even(63.5), 64);
  EXPECT_EQ(text::round_half_even(62.5), 62);
  EXPECT_EQ(text::round_half_even(2.4), 2);
}

}  // namespace
