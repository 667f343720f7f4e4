/*
 * Checks the console's free functions for key texts, colour numbers and plain text rows. They work
 * on their arguments alone, so no curses session is started and the tests run without a terminal.
 */
#include "platform/curses_console.h"

#include <gtest/gtest.h>

#define NCURSES_WIDECHAR 1
#include <ncursesw/curses.h>

#include <array>

#include "platform/keys.h"

namespace {

TEST(CursesKeys, DecodeIntoKeyTexts) {
  struct Case {
    int code;
    bool function_key;
    std::string key;
  };
  // KEY_ codes are looked up in a table, so KEY_F(11), which has no entry there, gives an empty
  // text. Plain bytes below 128 pass unchanged except 127, which becomes backspace, and line feed,
  // which becomes return.
  const Case cases[] = {
      {KEY_UP, true, keys::kUp},
      {KEY_DOWN, true, keys::kDown},
      {KEY_LEFT, true, keys::kLeft},
      {KEY_RIGHT, true, keys::kRight},
      {KEY_PPAGE, true, keys::kPgUp},
      {KEY_NPAGE, true, keys::kPgDn},
      {KEY_HOME, true, keys::kHome},
      {KEY_END, true, keys::kEnd},
      {KEY_IC, true, keys::kIns},
      {KEY_DC, true, keys::kDel},
      {KEY_F(1), true, keys::f(1)},
      {KEY_F(10), true, keys::f(10)},
      {KEY_BACKSPACE, true, "\b"},
      {KEY_ENTER, true, "\r"},
      {127, false, "\b"},
      {8, false, "\b"},
      {'\n', false, "\r"},
      {'\r', false, "\r"},
      {3, false, keys::kCtrlC},
      {27, false, keys::kEsc},
      {'a', false, "a"},
      {KEY_F(11), true, ""},
      {KEY_MOUSE, true, ""},
      {0x82, false, ""},  // bytes above 127 are UTF-8: platform/utf8_keys.h
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::key_text_for_curses(c.code, c.function_key), c.key) << "code " << c.code;
}

TEST(CursesColours, DosNumbersAreNotCursesNumbers) {
  const int want[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                       COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
  // Only the low three bits count, so bright 9 gives the same blue as 1.
  for (int dos = 0; dos < 16; ++dos) EXPECT_EQ(platform::curses_colour(dos), want[dos & 7]);
}

TEST(FrameText, RowsDownToTheCursorWithoutTrailingBlanks) {
  std::array<std::uint8_t, 4000> cells{};
  // Rows and columns count from 1 and a cell takes two bytes, character first: row 3, column 5
  // starts at 2 * 160 + 4 * 2 = 328.
  auto put = [&](int row, int col, std::string_view t) {
    for (std::size_t i = 0; i < t.size(); ++i)
      cells[(row - 1) * 160 + (col - 1 + i) * 2] = static_cast<std::uint8_t>(t[i]);
  };
  for (std::size_t i = 0; i < cells.size(); i += 2) cells[i] = ' ';
  put(1, 1, "Happy viewing");
  put(3, 5, "\xC9\xCD\xBB  ");
  put(6, 1, "not shown");
  // Empty row 2 is kept because row 3 has text; rows 4 and 5 are dropped, as nothing follows them.
  EXPECT_EQ(platform::frame_text(cells.data(), 5), "Happy viewing\n\n    ╔═╗\n");
  EXPECT_EQ(platform::frame_text(cells.data(), 1), "Happy viewing\n");
  EXPECT_EQ(platform::frame_text(cells.data(), 25), "Happy viewing\n\n    ╔═╗\n\n\nnot shown\n");
}

}  // namespace
