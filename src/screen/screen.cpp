/*
 * Keeps a text screen in memory, two bytes a cell, and writes to it in two ways. Direct writes go
 * to a given page, row and column and leave the cursor alone; print follows the cursor on page 0,
 * wraps at the row's end and scrolls. Colour roles are turned into a foreground and background
 * pair held in the Screen, and print, scrolling and clearing use the current pair. frame() hands
 * the memory and cursor to the platform for display.
 */
#include "screen/screen.h"

#include <string>

namespace screen {
namespace {

struct Pair {
  int fg;
  int bg;
};
struct RolePairs {
  Pair colour;
  Pair mono;
};

// Index 0 is unused: an unknown role number behaves as role 1.
const RolePairs kRoles[16] = {
    {{14, 1}, {15, 0}},                                                            // (0)
    {{14, 1}, {15, 0}}, {{14, 1}, {0, 7}}, {{4, 7}, {0, 7}},  {{15, 1}, {15, 0}},  // 1-4
    {{20, 1}, {31, 0}}, {{15, 1}, {7, 0}}, {{2, 1}, {7, 0}},  {{4, 7}, {7, 0}},    // 5-8
    {{5, 1}, {7, 0}},   {{2, 7}, {7, 0}},  {{14, 1}, {7, 0}}, {{4, 15}, {7, 0}},   // 9-12
    {{14, 4}, {7, 0}},  {{4, 1}, {7, 0}},  {{7, 4}, {0, 7}},                       // 13-15
};

Pair role_pair(char colour_flag, Role role) {
  int r = static_cast<int>(role);
  // The check comes before the table is indexed, since a Role can be cast from any number.
  if (r < 1 || r > 15) r = 1;
  // Any flag other than 'Y' selects the mono pair.
  return colour_flag == 'Y' ? kRoles[r].colour : kRoles[r].mono;
}

// Background in the high half, foreground in the low half, and 128 added for foregrounds from 16
// up: the pair 20, 1 gives 16 + 4 + 128 = 148.
std::uint8_t attribute_of(int fg, int bg) {
  return static_cast<std::uint8_t>(((bg * 16) + (fg % 16) + (fg >= 16 ? 128 : 0)) & 0xFF);
}

void put(Screen& s, int row, int col, std::uint8_t ch, std::uint8_t attr) {
  std::size_t o = Screen::offset(0, row, col);
  s.memory[o] = ch;
  s.memory[o + 1] = attr;
}

void scroll_up(Screen& s) {
  // Goes from the top down, so each row is copied before the next step overwrites it.
  for (int r = s.scroll_top; r < s.scroll_bottom; ++r)
    for (int c = 1; c <= kCols; ++c) {
      std::size_t to = Screen::offset(0, r, c), from = Screen::offset(0, r + 1, c);
      s.memory[to] = s.memory[from];
      s.memory[to + 1] = s.memory[from + 1];
    }
  // The freed row takes the current colour, not that of the row that was there.
  for (int c = 1; c <= kCols; ++c) put(s, s.scroll_bottom, c, ' ', s.attribute());
}

// Moves the cursor to the start of the next row, scrolling at the bottom of the text area.
void line_end(Screen& s) {
  s.cursor_col = 1;
  // Only the area's last row scrolls. A cursor below the area moves down as far as the last row of
  // the screen and then stays on it.
  if (s.cursor_row == s.scroll_bottom) {
    scroll_up(s);
  } else if (s.cursor_row < kRows) {
    ++s.cursor_row;
  }
}

// A null attr keeps the colour each cell already has. A page, row or column below its range writes
// nothing.
void write_cells(Screen& s, std::string_view text, int page, int row, int col, const int* attr) {
  if (page < 0 || page >= kPages || text.empty()) return;
  if (row < 1 || col < 1) return;
  std::size_t o = Screen::offset(page, row, col);
  // The 2 steps over the last cell's own bytes, so end is the first byte past the page.
  std::size_t end = Screen::offset(page, kRows, kCols) + 2;
  for (unsigned char ch : text) {
    if (o >= end) break;  // never past row 25, column 80
    s.memory[o] = ch;
    if (attr) s.memory[o + 1] = static_cast<std::uint8_t>(*attr);
    o += 2;
  }
}

}  // namespace

std::uint8_t Screen::attribute() const {
  return attribute_of(fg, bg);
}

platform::Frame Screen::frame() const {
  // After a full row cursor_col is one past the last column; the display is given the last column
  // instead.
  return platform::Frame{memory.data(), cursor_row, cursor_col > kCols ? kCols : cursor_col,
                         cursor_visible};
}

std::uint8_t role_attribute(char colour_flag, Role role) {
  Pair p = role_pair(colour_flag, role);
  return attribute_of(p.fg, p.bg);
}

// Changes no cell, only the colour of later writes; the attribute is returned for calls such as
// coloured_write that take it directly.
std::uint8_t set_colour_role(Screen& s, Role role) {
  Pair p = role_pair(s.colour_flag, role);
  s.fg = p.fg;
  s.bg = p.bg;
  return attribute_of(p.fg, p.bg);
}

void direct_write(Screen& s, std::string_view text, int page, int row, int col) {
  write_cells(s, text, page, row, col, nullptr);
}

void coloured_write(Screen& s, std::string_view text, int page, int row, int col,
                    std::uint8_t attribute) {
  int a = attribute;
  write_cells(s, text, page, row, col, &a);
}

// The corners may be given in either order. A style outside 1 to 4 is used as the character code
// for all six border pieces.
void framed_panel(Screen& s, std::uint8_t fill, int style, std::uint8_t border, int page, int top,
                  int left, int bottom, int right) {
  if (top > bottom) std::swap(top, bottom);
  if (left > right) std::swap(left, right);
  // top-left, top-right, bottom-left, bottom-right, horizontal, vertical
  static const std::uint8_t kStyles[4][6] = {{218, 191, 192, 217, 196, 179},
                                             {201, 187, 200, 188, 205, 186},
                                             {213, 184, 212, 190, 205, 179},
                                             {214, 183, 211, 189, 196, 186}};
  std::uint8_t b[6];
  for (int i = 0; i < 6; ++i)
    b[i] = (style >= 1 && style <= 4) ? kStyles[style - 1][i] : static_cast<std::uint8_t>(style);
  auto text = [](std::uint8_t ch, int n = 1) { return std::string(n, static_cast<char>(ch)); };
  // The columns between the side borders: for 14 to 39 it is 39 - 14 - 1 = 24.
  int inside = right - left - 1;
  coloured_write(s, text(b[0]), page, top, left, border);
  if (inside >= 1) {
    coloured_write(s, text(b[4], inside), page, top, left + 1, border);
    coloured_write(s, text(b[1]), page, top, right, border);
  }
  // A panel one row high has only its top edge.
  if (bottom == top) return;
  for (int r = top + 1; r < bottom; ++r) {
    coloured_write(s, text(b[5]), page, r, left, border);
    if (inside >= 1) {
      coloured_write(s, std::string(inside, ' '), page, r, left + 1, fill);
      coloured_write(s, text(b[5]), page, r, right, border);
    }
  }
  coloured_write(s, text(b[2]), page, bottom, left, border);
  if (inside >= 1) {
    coloured_write(s, text(b[4], inside), page, bottom, left + 1, border);
    coloured_write(s, text(b[3]), page, bottom, right, border);
  }
}

// Row and column are checked separately, so one out of range keeps its old value while the other
// still moves.
void locate(Screen& s, int row, int col) {
  if (row >= 1 && row <= kRows) s.cursor_row = row;
  if (col >= 1 && col <= kCols) s.cursor_col = col;
}

void print(Screen& s, std::string_view text) {
  std::uint8_t attr = s.attribute();
  for (unsigned char ch : text) {
    // Wrapping waits for the next character, so filling the bottom row does not scroll by itself.
    if (s.cursor_col > kCols) line_end(s);
    put(s, s.cursor_row, s.cursor_col, ch, attr);
    ++s.cursor_col;
  }
  // After column 80 the cursor waits past the row's end; the next character or line end wraps.
}

void print_line(Screen& s, std::string_view text) {
  print(s, text);
  // After text that ends exactly at the last column this still moves down one row, not two,
  // because print has not wrapped yet.
  line_end(s);
}

void print_blanks(Screen& s, int n) {
  // A count of zero or less prints nothing; a negative one would become a huge string length.
  if (n > 0) print(s, std::string(n, ' '));
}

void clear_screen(Screen& s) {
  std::uint8_t attr = s.attribute();
  // Clears every row, whatever the scroll area, and leaves that area as it was set.
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kCols; ++c) put(s, r, c, ' ', attr);
  s.cursor_row = 1;
  s.cursor_col = 1;
}

void show_cursor(Screen& s, bool visible) {
  s.cursor_visible = visible;
}

void set_scroll_area(Screen& s, int top, int bottom) {
  // Bad limits select the whole screen, which keeps scroll_top at or above scroll_bottom and both
  // on the screen, as scroll_up needs.
  if (top < 1 || bottom > kRows || top > bottom) {
    top = 1;
    bottom = kRows;
  }
  s.scroll_top = top;
  s.scroll_bottom = bottom;
}

}  // namespace screen
