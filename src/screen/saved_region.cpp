/*
 * Copies a rectangle of cells out of the screen memory and back, both row by row, so the bytes
 * need no positions of their own.
 */
#include "screen/saved_region.h"

#include <algorithm>

namespace screen {

SavedRegion save_region(const Screen& s, int top, int left, int bottom, int right, int page) {
  SavedRegion r;
  r.page = std::clamp(page, 0, kPages - 1);
  r.top = std::max(top, 1);
  r.left = std::max(left, 1);
  // A rectangle wholly off the page ends before it starts; both loops then do nothing.
  r.bottom = std::min(bottom, kRows);
  r.right = std::min(right, kCols);
  for (int row = r.top; row <= r.bottom; ++row)
    for (int col = r.left; col <= r.right; ++col) {
      const std::size_t cell = Screen::offset(r.page, row, col);
      r.cells.push_back(s.memory[cell]);
      r.cells.push_back(s.memory[cell + 1]);
    }
  return r;
}

void restore_region(Screen& s, const SavedRegion& r) {
  std::size_t at = 0;
  for (int row = r.top; row <= r.bottom; ++row)
    for (int col = r.left; col <= r.right; ++col) {
      // Stops at the end of the kept bytes if the rectangle is larger than they cover.
      if (at + 2 > r.cells.size()) return;
      const std::size_t cell = Screen::offset(r.page, row, col);
      s.memory[cell] = r.cells[at++];
      s.memory[cell + 1] = r.cells[at++];
    }
}

}  // namespace screen
