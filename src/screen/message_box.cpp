#include "screen/message_box.h"

#include <algorithm>

#include "app/app.h"
#include "screen/keyboard_input.h"

namespace screen {

MessageBox message_box(App& app, const std::vector<std::string>& lines) {
  Screen& s = app.screen;
  beep(app);
  std::size_t longest = 0;
  for (const auto& l : lines) longest = std::max(longest, l.size());
  MessageBox box;
  box.width = static_cast<int>(longest) + 4;
  box.left = 79 - box.width;
  box.lines = static_cast<int>(lines.size());
  std::uint8_t attr = set_colour_role(s, 6);
  framed_panel(s, attr, 2, attr, 0, 5, box.left, box.lines + 6, 79);
  for (int i = 1; i <= box.lines; ++i)
    coloured_write(s, lines[i - 1], 0, 5 + i, 81 - box.width, attr);
  int last = box.lines ? static_cast<int>(lines.back().size()) : 0;
  locate(s, 5 + box.lines, 81 - box.width + last);
  show_cursor(s, true);
  return box;
}

void erase_message_box(App& app, const MessageBox& box) {
  Screen& s = app.screen;
  show_cursor(s, false);
  std::uint8_t attr = set_colour_role(s, 6);
  for (int r = box.top; r < box.top + box.lines + 2; ++r)
    coloured_write(s, std::string(box.width + 1, ' '), 0, r, box.left, attr);
}

void message_and_key(App& app, const std::vector<std::string>& lines) {
  MessageBox box = message_box(app, lines);
  read_key(app);
  erase_message_box(app, box);
}

}  // namespace screen
