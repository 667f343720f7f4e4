/*
 * Draws on a fresh Screen in each test and reads the cells, attributes and cursor back, covering
 * colour roles, direct writes, framed panels and cursor output. Characters are compared as UTF-8
 * through row_text, attributes as raw bytes. Many positions sit at an edge, such as column 80, row
 * 25 or the ends of the scrolling area, so that an off-by-one lands in a cell that is read.
 */
#include "screen/screen.h"

#include <gtest/gtest.h>

#include "screen/screen_testing.h"
#include "text/text.h"

namespace {

using screen::Screen;

// Both end columns are included. The result is UTF-8, so it can hold more bytes than columns: a
// line-drawing character takes three.
std::string row_text(const Screen& s, int r, int from = 1, int to = 80, int page = 0) {
  std::string bytes;
  for (int c = from; c <= to; ++c) bytes += static_cast<char>(s.char_at(r, c, page));
  return text::cp437_to_utf8(bytes);
}

TEST(ColourRoles, AttributeBytes) {
  struct Case {
    int role;
    int colour;
    int mono;
  };
  // The low four bits are the foreground, the next three the background and bit 7 blinking: 0x1E
  // is 14 on 1, and 148 (0x94) is a blinking 4 on 1. The last row holds numbers outside 1..15,
  // which must give the bytes of role 1.
  const Case cases[] = {
      {1, 0x1E, 0x0F},  {2, 0x1E, 0x70},  {3, 0x74, 0x70},  {4, 0x1F, 0x0F},   {5, 148, 143},
      {6, 0x1F, 0x07},  {7, 0x12, 0x07},  {8, 0x74, 0x07},  {9, 0x15, 0x07},   {10, 0x72, 0x07},
      {11, 0x1E, 0x07}, {12, 244, 0x07},  {13, 0x4E, 0x07}, {14, 0x14, 0x07},  {15, 0x47, 0x70},
      {0, 0x1E, 0x0F},  {16, 0x1E, 0x0F}, {99, 0x1E, 0x0F}, {255, 0x1E, 0x0F}, {-3, 0x1E, 0x0F},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(screen_testing::role(c.role), c.colour) << "role " << c.role;
    EXPECT_EQ(screen_testing::role(c.role, 'N'), c.mono) << "role " << c.role;
  }
}

TEST(ColourRoles, SelectingARoleSetsTheCurrentColour) {
  Screen s;
  s.colour_flag = 'Y';
  EXPECT_EQ(screen::set_colour_role(s, screen::Role::kPleaseWait), 148);
  // 20 is 16 for blinking plus colour 4. In the byte the blinking moves to bit 7: 128 + 1 * 16 + 4
  // = 148.
  EXPECT_EQ(s.fg, 20);
  EXPECT_EQ(s.bg, 1);
  EXPECT_EQ(s.attribute(), 148);
  s.colour_flag = 'N';
  EXPECT_EQ(screen::set_colour_role(s, screen::Role::kHighlight), 0x70);
  EXPECT_EQ(s.attribute(), 0x70);
}

TEST(DirectWrite, WrapsAfterColumn80AndStopsAtTheEndOfThePage) {
  Screen s;
  // 82 characters fill row 1 and leave two for row 2. Zeros in cell (2, 3) show that neither a
  // character nor an attribute was written past the end.
  screen::coloured_write(s, std::string(82, 'x'), 0, 1, 1, 0x1E);
  EXPECT_EQ(row_text(s, 1), std::string(80, 'x'));
  EXPECT_EQ(row_text(s, 2, 1, 2), "xx");
  EXPECT_EQ(s.char_at(2, 3), 0);
  EXPECT_EQ(s.attr_at(2, 2), 0x1E);
  EXPECT_EQ(s.attr_at(2, 3), 0);

  // Columns 78 to 80 take three of the six characters. There is no row 26, so the rest must not
  // reach the next page.
  screen::coloured_write(s, "abcdef", 0, 25, 78, 0x07);
  EXPECT_EQ(row_text(s, 25, 78, 80), "abc");
  EXPECT_EQ(s.char_at(1, 1, 1), 0) << "nothing spills onto page 1";

  screen::coloured_write(s, "page", 3, 25, 77, 0x07);
  EXPECT_EQ(row_text(s, 25, 77, 80, 3), "page");
  EXPECT_EQ(s.cursor_row, 1);
  EXPECT_EQ(s.cursor_col, 1);
}

TEST(DirectWrite, KeepsAttributesUnlessColoured) {
  Screen s;
  screen::coloured_write(s, "ab", 0, 5, 10, 0x4E);
  // Only the character bytes change. The status panel relies on this to put its title on a bar
  // that is already coloured.
  screen::direct_write(s, "XY", 0, 5, 10);
  EXPECT_EQ(row_text(s, 5, 10, 11), "XY");
  EXPECT_EQ(s.attr_at(5, 10), 0x4E);
  EXPECT_EQ(s.attr_at(5, 11), 0x4E);
}

TEST(DirectWrite, BadPageOrEmptyTextWritesNothing) {
  Screen s;
  // A copy of all four pages, so a stray write shows wherever it lands.
  Screen before = s;
  screen::coloured_write(s, "text", 4, 1, 1, 0x1E);
  screen::direct_write(s, "text", -1, 1, 1);
  screen::coloured_write(s, "", 0, 1, 1, 0x1E);
  EXPECT_EQ(s.memory, before.memory);
}

TEST(FramedPanel, CornersAreNormalised) {
  Screen a, b;
  screen::framed_panel(a, 0x1F, 2, 0x1E, 0, 8, 7, 20, 74);
  // The same rectangle with its bottom right corner given first.
  screen::framed_panel(b, 0x1F, 2, 0x1E, 0, 20, 74, 8, 7);
  EXPECT_EQ(a.memory, b.memory);
  EXPECT_EQ(
      row_text(a, 8, 7, 74), "╔" + [] {
        // Columns 7 to 74 are 68 cells; without the two corners 66 remain.
        std::string s;
        for (int i = 0; i < 66; ++i) s += "═";
        return s;
      }() + "╗");
  EXPECT_EQ(row_text(a, 9, 7, 8) + row_text(a, 9, 74, 74), "║ ║");
  EXPECT_EQ(a.attr_at(8, 7), 0x1E);
  EXPECT_EQ(a.attr_at(9, 8), 0x1F) << "the inside carries the fill attribute";
  EXPECT_EQ(a.attr_at(9, 74), 0x1E);
}

TEST(FramedPanel, Styles) {
  struct Case {
    int style;
    const char* top;     // top-left, horizontal, top-right
    const char* middle;  // vertical, blank, vertical
    const char* bottom;
  };
  const Case cases[] = {
      {1, "┌─┐", "│ │", "└─┘"}, {2, "╔═╗", "║ ║", "╚═╝"},   {3, "╒═╕", "│ │", "╘═╛"},
      {4, "╓─╖", "║ ║", "╙─╜"}, {219, "███", "█ █", "███"}, {42, "***", "* *", "***"},
  };
  for (const Case& c : cases) {
    Screen s;
    // A 3 x 3 panel has one cell for each corner, each side and the inside, so three short strings
    // describe it fully.
    screen::framed_panel(s, 0x1F, c.style, 0x1E, 1, 3, 5, 5, 7);
    EXPECT_EQ(row_text(s, 3, 5, 7, 1), c.top) << "style " << c.style;
    EXPECT_EQ(row_text(s, 4, 5, 7, 1), c.middle) << "style " << c.style;
    EXPECT_EQ(row_text(s, 5, 5, 7, 1), c.bottom) << "style " << c.style;
    EXPECT_EQ(s.char_at(3, 5, 0), 0) << "page 0 untouched";
  }
}

TEST(FramedPanel, OneRowPanelIsOnlyItsTopLine) {
  Screen s;
  // Top equals bottom here, so the bottom line must not overwrite the top corners.
  screen::framed_panel(s, 0x1F, 1, 0x1E, 0, 4, 1, 4, 5);
  EXPECT_EQ(row_text(s, 4, 1, 5), "┌───┐");
  EXPECT_EQ(s.char_at(5, 1), 0);
}

TEST(CursorOutput, WritesInTheCurrentColourAndWrapsAtColumn80) {
  Screen s;
  s.fg = 14;
  s.bg = 1;
  screen::locate(s, 3, 78);
  screen::print(s, "abcde");
  EXPECT_EQ(row_text(s, 3, 78, 80), "abc");
  EXPECT_EQ(row_text(s, 4, 1, 2), "de");
  EXPECT_EQ(s.attr_at(4, 2), 0x1E);
  EXPECT_EQ(s.cursor_row, 4);
  EXPECT_EQ(s.cursor_col, 3);

  // The text still goes to row 4, column 3; the line ends after it, which puts the cursor at the
  // start of row 5.
  screen::print_line(s, "!");
  EXPECT_EQ(s.cursor_row, 5);
  EXPECT_EQ(s.cursor_col, 1);
  screen::print_blanks(s, 4);
  EXPECT_EQ(s.cursor_col, 5);
  EXPECT_EQ(row_text(s, 5, 1, 4), "    ");
}

TEST(CursorOutput, AFullRowLeavesTheCursorUntilTheNextCharacter) {
  Screen s;
  screen::locate(s, 2, 1);
  screen::print(s, std::string(80, 'r'));
  // The wrap waits for the next character. If it came at once, text that exactly fills the bottom
  // row would already scroll the area.
  EXPECT_EQ(s.cursor_row, 2);
  EXPECT_EQ(s.frame().cursor_col, 80);
  screen::print(s, "s");
  EXPECT_EQ(row_text(s, 3, 1, 1), "s");
}

TEST(CursorOutput, ScrollsOnlyTheScrollArea) {
  Screen s;
  s.fg = 7;
  s.bg = 1;
  // Rows 4 and 11 lie just outside the area 5..10 and must survive the scroll.
  screen::coloured_write(s, "above", 0, 4, 1, 0x07);
  screen::coloured_write(s, "below", 0, 11, 1, 0x07);
  screen::set_scroll_area(s, 5, 10);
  for (int r = 5; r <= 10; ++r) screen::coloured_write(s, "line" + std::to_string(r), 0, r, 1, 7);
  screen::locate(s, 10, 1);
  // "last" overwrites the start of "line10". Ending the line on the area's bottom row then scrolls
  // by one: row 6 moves to row 5, row 10 to row 9, and row 10 is blanked.
  screen::print_line(s, "last");
  EXPECT_EQ(row_text(s, 4, 1, 5), "above");
  EXPECT_EQ(row_text(s, 5, 1, 5), "line6");
  EXPECT_EQ(row_text(s, 9, 1, 4), "last");
  EXPECT_EQ(row_text(s, 10, 1, 80), std::string(80, ' '));
  EXPECT_EQ(s.attr_at(10, 1), 0x17) << "the new row is in the current colour";
  EXPECT_EQ(row_text(s, 11, 1, 5), "below");
  EXPECT_EQ(s.cursor_row, 10);
  EXPECT_EQ(s.cursor_col, 1);

  screen::set_scroll_area(s, 12, 3);  // nonsense gives the whole screen back
  EXPECT_EQ(s.scroll_top, 1);
  EXPECT_EQ(s.scroll_bottom, 25);
}

TEST(CursorOutput, ClearScreenUsesTheCurrentColourAndHomesTheCursor) {
  Screen s;
  screen::set_colour_role(s, screen::Role::kTitleWords);
  screen::locate(s, 12, 40);
  screen::clear_screen(s);
  EXPECT_EQ(s.cursor_row, 1);
  EXPECT_EQ(s.cursor_col, 1);
  for (int r : {1, 25}) {
    EXPECT_EQ(row_text(s, r), std::string(80, ' '));
    EXPECT_EQ(s.attr_at(r, 80), 0x4E);
  }
}

}  // namespace
