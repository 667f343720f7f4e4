#include "platform/fake_terminal.h"

#include <algorithm>

namespace platform {

void FakeTerminal::show(const Frame& frame) {
  ++frames;
  if (frame.cells) std::copy(frame.cells, frame.cells + last.size(), last.begin());
  last_cursor = frame;
  last_cursor.cells = nullptr;
  if (on_show) on_show(*this);
}

}  // namespace platform
