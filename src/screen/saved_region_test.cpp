#include "screen/saved_region.h"

#include <gtest/gtest.h>

namespace {

using screen::Screen;

// A screen whose every cell differs from its neighbours, so that a misplaced byte shows.
Screen patterned(int page = 0) {
  Screen s;
  for (int r = 1; r <= screen::kRows; ++r)
    for (int c = 1; c <= screen::kCols; ++c) {
      s.memory[Screen::offset(page, r, c)] = static_cast<std::uint8_t>('A' + (r * 7 + c) % 26);
      s.memory[Screen::offset(page, r, c) + 1] = static_cast<std::uint8_t>(r * 3 + c);
    }
  return s;
}

void scribble(Screen& s, int page) {
  for (int r = 1; r <= screen::kRows; ++r)
    for (int c = 1; c <= screen::kCols; ++c) s.memory[Screen::offset(page, r, c)] = '#';
}

// What a window covered comes back cell for cell, and nothing outside it is touched.
TEST(SavedRegion, PutsBackWhatItCovered) {
  struct Case {
    int top, left, bottom, right, page;
  } cases[] = {{8, 7, 20, 74, 0}, {1, 1, 25, 80, 0}, {3, 80, 3, 80, 0}, {5, 10, 6, 20, 2}};
  for (const Case& c : cases) {
    const Screen before = patterned(c.page);
    Screen s = before;
    const screen::SavedRegion kept =
        screen::save_region(s, c.top, c.left, c.bottom, c.right, c.page);
    EXPECT_EQ(kept.cells.size(),
              static_cast<std::size_t>((c.bottom - c.top + 1) * (c.right - c.left + 1) * 2));
    scribble(s, c.page);
    Screen scribbled = s;
    screen::restore_region(s, kept);
    for (int r = 1; r <= screen::kRows; ++r)
      for (int col = 1; col <= screen::kCols; ++col) {
        const bool inside = r >= c.top && r <= c.bottom && col >= c.left && col <= c.right;
        const Screen& expected = inside ? before : scribbled;
        ASSERT_EQ(s.char_at(r, col, c.page), expected.char_at(r, col, c.page)) << r << "," << col;
        ASSERT_EQ(s.attr_at(r, col, c.page), expected.attr_at(r, col, c.page)) << r << "," << col;
      }
  }
}

// A rectangle that runs off the page keeps only what lies on it.
TEST(SavedRegion, CutToThePage) {
  const Screen s = patterned();
  const screen::SavedRegion kept = screen::save_region(s, 24, 79, 30, 90);
  EXPECT_EQ(kept.bottom, screen::kRows);
  EXPECT_EQ(kept.right, screen::kCols);
  EXPECT_EQ(kept.cells.size(), 2u * 2 * 2);
}

}  // namespace
