/*
 * Copies each shown frame into last, then into kept if asked, before calling on_show; a frame
 * without cells leaves the old ones standing.
 */
#include "platform/fake_terminal.h"

#include <algorithm>

namespace platform {

void FakeTerminal::show(const Frame& frame) {
  ++frames;
  if (frame.cells) std::copy(frame.cells, frame.cells + last.cells.size(), last.cells.begin());
  last.cursor_row = frame.cursor_row;
  last.cursor_col = frame.cursor_col;
  last.cursor_visible = frame.cursor_visible;
  if (keep_frames) kept.push_back(last);
  if (on_show) on_show(*this);
}

}  // namespace platform
