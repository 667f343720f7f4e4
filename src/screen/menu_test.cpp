/*
 * Checks the menu box cell by cell, the movement of its bar and the erasing of its area. Each test
 * scripts the keys first, because the menu calls return only after Return or Esc, and then reads
 * characters and attributes back from the screen. In the colour checks, role 3 is the highlight
 * and role 6 the ordinary colour.
 */
#include "screen/menu.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "screen/screen_testing.h"

namespace {

// One title and four items, so Esc is expected to return 5.
const screen::MenuTexts kFour = {" MAIN - <Esc> to Access ", " Search/edit/delete ", " Add ",
                                 " Print ", " Supplementary info. "};
// Top row 7, left column 14, width 26: the box ends at column 14 + 26 - 1 = 39 and at row 7 + 4 +
// 3 = 14.
const screen::MenuPlace kPlace{7, 14, 26};

using screen_testing::role;

// A frame glyph takes several bytes in the source text, so it is repeated as a string, not as a
// single char.
std::string repeat(const std::string& glyph, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += glyph;
  return out;
}

TEST(MenuBox, Geometry) {
  screen_testing::TestConsole p;
  p.keys({keys::kReturn});
  EXPECT_EQ(screen::menu_box(p.console, kFour, kPlace, 1), 1);
  // Rows 7..14, columns 14..39; separator on row 9; title band on row 8 from 16 to 37.
  EXPECT_EQ(p.text(7, 14, 39), "┌" + repeat("─", 24) + "┐");
  EXPECT_EQ(p.text(9, 14, 39), "├" + repeat("─", 24) + "┤");
  EXPECT_EQ(p.text(12, 14, 14) + p.text(12, 39, 39), "││");
  EXPECT_EQ(p.text(14, 14, 39), "└" + repeat("─", 24) + "┘");
  EXPECT_EQ(p.attr(15, 14), 0);  // nothing below the box
  EXPECT_EQ(p.attr(8, 15), role(6));
  EXPECT_EQ(p.attr(8, 16), role(3));
  EXPECT_EQ(p.attr(8, 37), role(3));
  EXPECT_EQ(p.attr(8, 38), role(6));
  // The title, 24 characters in 26 columns, starts at 14 + 1 = 15; its first cell lies off
  // the band and keeps the box's colour.
  EXPECT_EQ(p.text(8, 15, 38), " MAIN - <Esc> to Access ");
  // Item 1 is on row 10, below the border, title and separator, and its text starts two columns in
  // from the left edge.
  for (int i = 1; i <= 4; ++i)
    EXPECT_EQ(p.text(9 + i, 16, 16 + int(kFour[i].size()) - 1), kFour[i]);
  EXPECT_EQ(p.attr(10, 16), role(3));  // the bar on item 1, exactly the item's text
  EXPECT_EQ(p.attr(10, 16 + int(kFour[1].size())), role(6));
  EXPECT_EQ(p.attr(11, 16), role(6));
}

struct SelectionCase {
  const char* what;
  int start;
  std::vector<std::string> keys;
  int chosen;
  int beeps;
};

// In the digits case the bar goes 1, 2, 3, 2, 3, 4, so Return chooses item 4.
const SelectionCase kSelectionCases[] = {
    {"down wraps from the last item", 4, {keys::kDown, keys::kReturn}, 1, 0},
    {"up wraps from the first item", 1, {keys::kUp, keys::kReturn}, 4, 0},
    {"digits 2 and 8 move the bar", 1, {"2", "2", "8", "2", "2", keys::kReturn}, 4, 0},
    {"esc gives one past the last item", 2, {keys::kEsc}, 5, 0},
    {"other keys beep",
     2,
     {"A", "s", "1", "5", keys::kLeft, keys::kRight, keys::kTab, keys::kReturn},
     2,
     7},
};

TEST(MenuSelection, MovesTheBarAndChooses) {
  for (const SelectionCase& c : kSelectionCases) {
    SCOPED_TRACE(c.what);
    screen_testing::TestConsole p;
    p.keys(c.keys);
    EXPECT_EQ(screen::menu_box(p.console, kFour, kPlace, c.start), c.chosen);
    EXPECT_EQ(p.terminal.beeps, c.beeps);
    // After Esc the answer is 5, which is no item, so the bar is checked only for real choices.
    if (c.chosen <= 4) {
      for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(p.attr(9 + i, 16), role(i == c.chosen ? 3 : 6)) << "item " << i;
    }
  }
}

TEST(MenuSelection, RunsOnABoxAlreadyShownWithoutRedrawingIt) {
  screen_testing::TestConsole p;
  p.keys({keys::kReturn});
  screen::menu_box(p.console, kFour, kPlace, 1);
  // The mark replaces the top left corner; drawing the frame again would overwrite it.
  screen::direct_write(p.console.screen, "#", 0, 7, 14);
  p.keys({keys::kDown, keys::kReturn});
  // The bar starts on item 3 this time, although the first run left it on item 1, so item 1 must
  // lose its highlight.
  EXPECT_EQ(screen::menu_selection(p.console, kFour, kPlace, 3), 4);
  EXPECT_EQ(p.text(7, 14, 14), "#");
  EXPECT_EQ(p.attr(13, 16), role(3));
  EXPECT_EQ(p.attr(10, 16), role(6));
}

TEST(EraseMenuArea, BlanksExactlyTheAreaInTheOrdinaryColour) {
  screen_testing::TestConsole p;
  for (int r = 1; r <= 25; ++r)
    screen::coloured_write(p.console.screen, std::string(80, 'X'), 0, r, 1, 0);
  screen::erase_menu_area(p.console, {7, 14, 14, 39});
  for (int r = 1; r <= 25; ++r) {
    std::string expected(80, 'X');
    // Column 14 is index 13 in the string, and columns 14 to 39 are 26 cells.
    if (r >= 7 && r <= 14) expected.replace(13, 26, 26, ' ');
    EXPECT_EQ(p.row(r), expected) << "row " << r;
  }
  EXPECT_EQ(p.attr(7, 14), role(6));

  // The default area has bottom 0, which makes the call return before it writes.
  screen::erase_menu_area(p.console, {});  // an empty area: nothing happens
  EXPECT_EQ(p.row(1), std::string(80, 'X'));
}

}  // namespace
