/*
 * Checks where the message box lies, where it leaves the cursor, and that erasing it stays within
 * its edges. The first test fills the screen with X so that a cell written outside the box shows
 * up.
 */
#include "screen/message_box.h"

#include <gtest/gtest.h>

#include "screen/screen_testing.h"

namespace {

TEST(MessageBox, GeometryAndCursor) {
  screen_testing::TestConsole p;
  for (int r = 1; r <= 25; ++r)
    screen::coloured_write(p.console.screen, std::string(80, 'X'), 0, r, 1, 0);
  // The longest line has 15 characters, so the width is 15 + 4 = 19 and the left edge 79 - 19 =
  // 60.
  screen::MessageBox box =
      screen::message_box(p.console, {"You must first", "select a file.", "Press any key: "});
  EXPECT_EQ(p.terminal.beeps, 1);
  EXPECT_EQ(box.left, 60);
  EXPECT_EQ(box.width, 19);
  // Rows 5..9, columns 60..79, double line; lines from column 62.
  EXPECT_EQ(p.text(5, 60, 60) + p.text(5, 79, 79), "╔╗");
  EXPECT_EQ(p.text(9, 60, 60) + p.text(9, 79, 79), "╚╝");
  EXPECT_EQ(p.text(4, 60, 79), std::string(20, 'X'));
  EXPECT_EQ(p.text(10, 60, 79), std::string(20, 'X'));
  EXPECT_EQ(p.text(6, 59, 80), "X║ You must first   ║X");
  EXPECT_EQ(p.text(8, 62, 76), "Press any key: ");
  EXPECT_EQ(p.attr(7, 62), screen_testing::role(6));
  // The last of three lines is on row 5 + 3 = 8, and its 15 characters from column 62 end at 76.
  EXPECT_EQ(p.console.screen.cursor_row, 8);
  EXPECT_EQ(p.console.screen.cursor_col, 77);
  EXPECT_TRUE(p.console.screen.cursor_visible);

  screen::erase_message_box(p.console, box);
  for (int r = 5; r <= 9; ++r) EXPECT_EQ(p.text(r, 59, 80), "X" + std::string(20, ' ') + "X");
  EXPECT_EQ(p.text(10, 60, 79), std::string(20, 'X'));
  EXPECT_FALSE(p.console.screen.cursor_visible);
}

TEST(MessageBox, AnsweredByAnyKeyThenRemoved) {
  screen_testing::TestConsole p;
  p.keys({"z"});
  screen::message_and_key(p.console, {"There are no entries", "in this file.", "Press any key: "});
  EXPECT_EQ(p.keyboard.pending(), 0u);
  // The longest line has 20 characters, so the box covered columns 55 to 79.
  EXPECT_EQ(p.text(5, 55, 79), std::string(25, ' '));
  // Cells take two bytes, the character first; this one is row 8, column 57, where the third line
  // begins.
  EXPECT_EQ(p.terminal.last.cells[(7 * 80 + 56) * 2],
            'P');  // the box was up while the key was read
}

}  // namespace
