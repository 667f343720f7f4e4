#pragma once
// A rectangle of a screen page kept aside, characters and attributes, and put back as it was:
// what a window covers while it is open.

#include <cstdint>
#include <vector>

#include "screen/screen.h"

namespace screen {

struct SavedRegion {
  int page = 0;
  int top = 1, left = 1, bottom = 0, right = 0;  // rows and columns, inclusive
  std::vector<std::uint8_t> cells;               // character and attribute, row by row
};

// Keeps the cells of rows top..bottom, columns left..right of a page; the rectangle is cut to
// the page.
SavedRegion save_region(const Screen& s, int top, int left, int bottom, int right, int page = 0);

// Puts the cells that save_region kept back where they were.
void restore_region(Screen& s, const SavedRegion& region);

}  // namespace screen
