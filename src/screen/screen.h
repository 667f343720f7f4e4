#pragma once
// The screen memory: four pages of 4096 bytes in the layout of a PC text display (a cell is a
// character byte and an attribute byte; a row is 160 bytes). Page 0 is what the terminal shows.
// Cursor output works like a terminal: at the cursor, in the current colour, wrapping at column
// 80 and scrolling the text area at its bottom row.

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/terminal.h"

namespace screen {

inline constexpr int kRows = 25;
inline constexpr int kCols = 80;
inline constexpr int kPages = 4;
inline constexpr int kPageBytes = 4096;
inline constexpr int kRowBytes = 160;

struct Screen {
  std::array<std::uint8_t, kPages * kPageBytes> memory{};
  int cursor_row = 1;
  int cursor_col = 1;
  bool cursor_visible = true;
  int fg = 7;              // 0..31, 16 and above blink
  int bg = 0;              // 0..15
  char colour_flag = 'Y';  // 'Y' colour display in use, anything else monochrome
  int scroll_top = 1;      // the scrolling text area of cursor output
  int scroll_bottom = kRows;

  static std::size_t offset(int page, int row, int col) {
    return static_cast<std::size_t>(page) * kPageBytes + (row - 1) * kRowBytes + (col - 1) * 2;
  }
  std::uint8_t char_at(int row, int col, int page = 0) const {
    return memory[offset(page, row, col)];
  }
  std::uint8_t attr_at(int row, int col, int page = 0) const {
    return memory[offset(page, row, col) + 1];
  }
  // The attribute byte of the current colour.
  std::uint8_t attribute() const;
  platform::Frame frame() const;
};

// Colour roles: a kind of screen text, shown in a colour pair or, on a monochrome display, in
// a monochrome pair. Screens name roles, never colours. A number outside 1..15 behaves as
// kPrompt.
enum class Role {
  kPrompt = 1,      // prompts and the editing help lines
  kNotice = 2,      // title bands and notices of the file and maintenance screens
  kHighlight = 3,   // the selection bar, menu title bands, highlighted entries, " Hot List "
  kValue = 4,       // the value being typed or edited; entry values
  kPleaseWait = 5,  // notices that ask the user to wait; they blink
  kOrdinary = 6,    // ordinary text, menus, panels, cleared lines
  kKeyHelp = 7,     // key help lines at the bottom of the screen
  kTopLine = 8,     // the entry form's top line, the "Marked" tag
  kSpare9 = 9,
  kHint = 10,   // field hints on the entry form
  kFrame = 11,  // screen frames, the screen heading, field labels
  kSpare12 = 12,
  kTitleWords = 13,   // the product name on the title screen
  kTitleNotice = 14,  // the maker's notice on the title screen
  kSpare15 = 15,
};

std::uint8_t role_attribute(char colour_flag, Role role);
// The same for the screen's colour flag.
inline std::uint8_t role_attribute(const Screen& s, Role role) {
  return role_attribute(s.colour_flag, role);
}
// Makes the role's pair the current colour and returns its attribute byte.
std::uint8_t set_colour_role(Screen& s, Role role);

// Direct writes: consecutive cells from (row, col), continuing on the next row after column 80.
// They do not move the cursor. Nothing is written for a page outside 0..3.
void direct_write(Screen& s, std::string_view text, int page, int row, int col);
void coloured_write(Screen& s, std::string_view text, int page, int row, int col,
                    std::uint8_t attribute);

// A bordered rectangle with a blanked inside. Styles 1 single, 2 double, 3 double horizontal,
// 4 double vertical; any other style draws every border cell with the character of that code.
void framed_panel(Screen& s, std::uint8_t fill, int style, std::uint8_t border, int page, int top,
                  int left, int bottom, int right);

// Cursor output.
void locate(Screen& s, int row, int col);
void print(Screen& s, std::string_view text);
void print_line(Screen& s, std::string_view text = {});
void print_blanks(Screen& s, int n);
void clear_screen(Screen& s);
void show_cursor(Screen& s, bool visible);
// Sets the rows that cursor output scrolls (the whole screen by default).
void set_scroll_area(Screen& s, int top, int bottom);

}  // namespace screen
