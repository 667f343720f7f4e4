/*
 * Shows a short message in a box whose size follows from its lines, and takes it away again.
 * message_box returns the measurements that erase_message_box needs, so the caller keeps them
 * while the box is up. Nothing under the box is saved: erasing leaves blanks.
 */
#include "screen/message_box.h"

#include <algorithm>

#include "screen/console.h"
#include "screen/keyboard_input.h"

namespace screen {

MessageBox message_box(Console& c, const std::vector<std::string>& lines) {
  Screen& s = c.screen;
  beep(c);
  std::size_t longest = 0;
  for (const auto& l : lines) longest = std::max(longest, l.size());
  MessageBox box;
  box.width = static_cast<int>(longest) + 4;
  // The box covers left to 79, which is width + 1 columns: a longest line of 15 gives width 19 and
  // columns 60 to 79.
  box.left = 79 - box.width;
  box.lines = static_cast<int>(lines.size());
  std::uint8_t attr = set_colour_role(s, Role::kOrdinary);
  framed_panel(s, attr, 2, attr, 0, 5, box.left, box.lines + 6, 79);
  for (int i = 1; i <= box.lines; ++i)
    coloured_write(s, lines[i - 1], 0, 5 + i, 81 - box.width, attr);
  // With no lines, back() must not be called.
  int last = box.lines ? static_cast<int>(lines.back().size()) : 0;
  locate(s, 5 + box.lines, 81 - box.width + last);
  show_cursor(s, true);
  return box;
}

void erase_message_box(Console& c, const MessageBox& box) {
  Screen& s = c.screen;
  show_cursor(s, false);
  std::uint8_t attr = set_colour_role(s, Role::kOrdinary);
  // The two rows beyond the lines are the top and bottom borders.
  for (int r = box.top; r < box.top + box.lines + 2; ++r)
    coloured_write(s, std::string(box.width + 1, ' '), 0, r, box.left, attr);
}

void message_and_key(Console& c, const std::vector<std::string>& lines) {
  MessageBox box = message_box(c, lines);
  read_key(c);
  erase_message_box(c, box);
}

}  // namespace screen
