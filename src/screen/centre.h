#pragma once

#include <cstdint>
#include <string_view>

#include "screen/screen.h"

namespace screen {

// Column that centres a text of the given length on the 80-column line, halves to even.
int centre_column(int length);
// Column that centres it within columns 3..40.
int left_half_column(int length);

void centre_on_screen(Screen& s, std::string_view text, int row, std::uint8_t attribute);
void centre_in_left_half(Screen& s, std::string_view text, int row, std::uint8_t attribute);

}  // namespace screen
