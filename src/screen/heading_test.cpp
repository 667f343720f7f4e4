/*
 * Checks the heading, the help lines and the centring by drawing on a test console and reading
 * back cells by row and 1-based column. The expected text is written in Unicode, though the code
 * under test writes single-byte line and arrow characters. Each expected column follows from the
 * text's length, so rewording a help line or title moves the columns asked for here.
 */
#include "screen/heading.h"

#include <gtest/gtest.h>

#include "screen/centre.h"
#include "screen/screen_testing.h"

namespace {

using screen_testing::role;

TEST(ScreenHeading, DateTitleAndTimeInThreeCompartments) {
  screen_testing::TestConsole p;
  // Single-digit month, day, hour, minute and second show that each is padded to two digits.
  p.clock.set({1993, 2, 7, 9, 5, 3, 0});
  screen::screen_frame(p.console);
  screen::screen_heading(p.console, "ABCDEFGHIJKLMNOPQRSTUVWX");  // 24 characters
  EXPECT_EQ(p.console.working_date, "02-07-1993");
  EXPECT_EQ(p.text(2, 4, 13), "02-07-1993");
  EXPECT_EQ(p.text(2, 70, 77), "09:05:03");
  // (80 - 24) / 2 + 1 = 29, so the title fills columns 29..52.
  EXPECT_EQ(p.text(2, 29, 52), "ABCDEFGHIJKLMNOPQRSTUVWX");
  EXPECT_EQ(p.text(1, 16, 16) + p.text(2, 16, 16) + p.text(3, 16, 16), "╦║╩");
  EXPECT_EQ(p.text(1, 67, 67) + p.text(2, 67, 67) + p.text(3, 67, 67), "╦║╩");
  EXPECT_EQ(p.text(3, 1, 2) + p.text(3, 79, 80), "╠══╣");
  EXPECT_EQ(p.text(23, 1, 1) + p.text(23, 80, 80), "╚╝");
  // The default bottom row is 23, so row 22 still has plain sides and a blank inside.
  EXPECT_EQ(p.text(22, 1, 1) + p.text(22, 2, 79) + p.text(22, 80, 80),
            "║" + std::string(78, ' ') + "║");
  EXPECT_EQ(p.attr(2, 4), role(11));
  EXPECT_EQ(p.attr(12, 40), role(11));
  // A shorter title leaves nothing of the one before.
  screen::screen_heading(p.console, "Z");
  // One character centres at 40.5, which goes to 40: 23 blanks in columns 17..39, the letter, then
  // 26 up to column 66.
  EXPECT_EQ(p.text(2, 17, 66), std::string(23, ' ') + "Z" + std::string(26, ' '));
}

// The date already in the console wins over the clock's, which this test leaves unset.
TEST(ScreenHeading, KeepsAWorkingDateAlreadySet) {
  screen_testing::TestConsole p;
  p.console.working_date = "12-25-1991";
  screen::screen_heading(p.console, "X");
  EXPECT_EQ(p.text(2, 4, 13), "12-25-1991");
}

TEST(HelpLines, ListAndChoiceLines) {
  screen_testing::TestConsole p;
  screen::list_help_lines(p.console, "SORT");
  const std::string row24 =
      "↑ ↓ to highlight, PgUp PgDn Home End to scroll, <Return> to view entry";
  EXPECT_EQ(p.text(24, 6, 75), row24);  // 70 characters from column 6
  // 79 characters: (80 - 79) / 2 + 1 = 1.5 goes to 2.
  EXPECT_EQ(p.text(25, 1, 80),
            " (S)ort rating, (P)rint screen, Print (A)ll, (C)hange search, <Esc> to main menu");
  EXPECT_EQ(p.attr(25, 2), role(7));

  screen_testing::TestConsole q;
  screen::list_help_lines(q.console, "FIELDS");
  // Without the sort offer the line has 64 characters: (80 - 64) / 2 + 1 = 9, ending at column 72.
  EXPECT_EQ(q.text(25, 9, 72), "(P)rint screen, Print (A)ll, (C)hange search, <Esc> to main menu");

  screen_testing::TestConsole c;
  screen::choice_help_lines(c.console);
  // 35 characters give 23.5, which goes up to 24.
  EXPECT_EQ(c.text(24, 24, 58), "Use ↑ ↓ → ←  to highlight selection");
  EXPECT_EQ(c.text(25, 20, 62), "Press <Return> to select or <Esc> to cancel");
  EXPECT_EQ(c.attr(24, 24), role(7));
}

TEST(Centring, ColumnsRoundHalvesToEven) {
  struct {
    int length, screen_col, left_half_col;
  } cases[] = {{25, 28, 10}, {23, 30, 10}, {80, 1, -18}, {24, 29, 10}, {1, 40, 22}};
  for (const auto& c : cases) {
    EXPECT_EQ(screen::centre_column(c.length), c.screen_col) << c.length;
    EXPECT_EQ(screen::left_half_column(c.length), c.left_half_col) << c.length;
  }
  screen_testing::TestConsole p;
  screen::centre_on_screen(p.console.screen, std::string(80, 'A'), 5, role(6));
  EXPECT_EQ(p.row(5), std::string(80, 'A'));
  screen::coloured_write(p.console.screen, std::string(80, 'B'), 0, 6, 1, 0);
  // An empty text must leave the row's characters and its attribute 0 as they were.
  screen::centre_on_screen(p.console.screen, "", 6, role(6));
  EXPECT_EQ(p.row(6), std::string(80, 'B'));
  EXPECT_EQ(p.attr(6, 40), 0);
}

// The list and menu help lines stand on prompt rows cleared of what was there.
TEST(HelpLines, ClearThePromptRowsFirst) {
  screen_testing::TestConsole p;
  for (int r = 24; r <= 25; ++r)
    screen::coloured_write(p.console.screen, std::string(80, 'X'), 0, r, 1, 0);
  screen::choice_help_lines(p.console);
  EXPECT_EQ((p.text(24, 1, 79) + p.row(25)).find('X'), std::string::npos) << p.dump();
  // The rows are filled again because the choice lines have just cleared them; otherwise the list
  // lines would pass without clearing anything.
  for (int r = 24; r <= 25; ++r)
    screen::coloured_write(p.console.screen, std::string(80, 'X'), 0, r, 1, 0);
  screen::list_help_lines(p.console, "");
  EXPECT_EQ((p.text(24, 1, 79) + p.row(25)).find('X'), std::string::npos) << p.dump();
}

}  // namespace
