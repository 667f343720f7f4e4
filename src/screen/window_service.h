#pragma once
// Saves rectangles of a screen page into a caller's buffer and puts them back, and draws boxes.
// The buffer is a block of bytes with 16-bit little-endian numbers: its size, the number of
// slots N, then per slot the start and length of its saved data, then the data itself.

#include <cstdint>
#include <vector>

#include "screen/screen.h"

namespace screen {

enum WindowOp { kWindowInit = 0, kWindowSave = 1, kWindowRestore = 2, kWindowRelease = 3,
                kWindowBox = 4 };

// Result codes.
enum WindowResult { kWindowDone = 0, kWindowNoBuffer = 1, kWindowBadSlot = 2,
                    kWindowTooLarge = 3, kWindowSlotUnknown = 4, kWindowNoRoom = 5,
                    kWindowBadOp = 10, kWindowEmptyRect = 11 };

struct WindowRequest {
  std::uint8_t attribute = 0;
  std::vector<std::uint8_t>* buffer = nullptr;
  int operation = 0;
  int page = 0;  // release: the number of bytes to release
  int top = 1, left = 1, bottom = 1, right = 1;
  int slot = 1;   // initialise: the number of slots
  int style = 0;  // initialise: the buffer size in bytes
  int result = 0;
};

int window_service(Screen& s, WindowRequest& request);

}  // namespace screen
