#pragma once
// Test double of the display: keeps the last frame shown (or every frame, when asked) and
// counts beeps; needs no tty.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/terminal.h"

namespace platform {

// A frame as it was shown: the cells of page 0 and the cursor.
struct ShownFrame {
  std::array<std::uint8_t, 4000> cells{};
  int cursor_row = 1;
  int cursor_col = 1;
  bool cursor_visible = false;

  Frame frame() const { return Frame{cells.data(), cursor_row, cursor_col, cursor_visible}; }
};

class FakeTerminal : public Terminal {
 public:
  explicit FakeTerminal(bool monochrome = false) : monochrome_(monochrome) {}
  void show(const Frame& frame) override;
  void beep() override { ++beeps; }
  bool monochrome() const override { return monochrome_; }

  int beeps = 0;
  int frames = 0;
  ShownFrame last;
  // Every frame from the moment keep_frames is set, for tests that look at screens the program
  // moved past.
  bool keep_frames = false;
  std::vector<ShownFrame> kept;
  // Called after every frame.
  std::function<void(const FakeTerminal&)> on_show;

 private:
  bool monochrome_;
};

}  // namespace platform
