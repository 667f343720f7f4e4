#pragma once
// The message box that pops up at the right edge of the screen.

#include <string>
#include <vector>

#include "screen/console.h"

namespace screen {

struct MessageBox {
  int top = 5;
  int left = 0;
  int width = 0;
  int lines = 0;
};

// Beeps, draws the lines in a double-line box ending at column 79 and leaves the cursor, shown,
// behind the last line.
MessageBox message_box(Console& c, const std::vector<std::string>& lines);
// Blanks what the box covered and hides the cursor.
void erase_message_box(Console& c, const MessageBox& box);
// A box whose last line asks for any key; the box is removed after the key.
void message_and_key(Console& c, const std::vector<std::string>& lines);

}  // namespace screen
