#pragma once

namespace screen {

// What the key reader and the line input share.
struct InputState {
  bool line_input = false;  // set only while the line input waits for a key
  char fill = '*';          // marks the free places of a field
};

}  // namespace screen
