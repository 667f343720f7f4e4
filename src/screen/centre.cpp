/*
 * Turns a text's length into its starting column and writes the text there; an empty text leaves
 * the row untouched.
 */
#include "screen/centre.h"

#include "text/text.h"

namespace screen {

int centre_column(int length) {
  return static_cast<int>(text::round_half_even((80.0 - length) / 2 + 1));
}

int left_half_column(int length) {
  // Length 23 gives 15 / 2 + 3 = 10.5, so 10; above 38 the column falls below 3.
  return static_cast<int>(text::round_half_even((38.0 - length) / 2 + 3));
}

void centre_on_screen(Screen& s, std::string_view t, int row, std::uint8_t attribute) {
  if (t.empty()) return;
  coloured_write(s, t, 0, row, centre_column(static_cast<int>(t.size())), attribute);
}

void centre_in_left_half(Screen& s, std::string_view t, int row, std::uint8_t attribute) {
  if (t.empty()) return;
  coloured_write(s, t, 0, row, left_half_column(static_cast<int>(t.size())), attribute);
}

}  // namespace screen
