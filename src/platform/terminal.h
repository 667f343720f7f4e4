#pragma once
// The character display the program draws on. It only shows what the screen memory holds.

#include <cstdint>

namespace platform {

// One picture of the visible page: 25 rows of 80 cells, each a code page 437 character byte
// followed by its attribute byte, rows 160 bytes apart (the page layout of the screen memory).
struct Frame {
  const std::uint8_t* cells = nullptr;
  int cursor_row = 1;  // 1..25
  int cursor_col = 1;  // 1..80
  bool cursor_visible = false;
};

class Terminal {
 public:
  virtual ~Terminal() = default;
  // Shows the frame; called before every key wait and now and then during long work.
  virtual void show(const Frame& frame) = 0;
  virtual void beep() = 0;
  // A display without colours is the monochrome display.
  virtual bool monochrome() const = 0;
};

}  // namespace platform
