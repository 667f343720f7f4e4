#pragma once
// Test double of the display: keeps the last frame shown and counts beeps; needs no tty.

#include <array>
#include <cstdint>
#include <functional>

#include "platform/terminal.h"

namespace platform {

class FakeTerminal : public Terminal {
 public:
  explicit FakeTerminal(bool monochrome = false) : monochrome_(monochrome) {}
  void show(const Frame& frame) override;
  void beep() override { ++beeps; }
  bool monochrome() const override { return monochrome_; }

  int beeps = 0;
  int frames = 0;
  std::array<std::uint8_t, 4000> last{};  // page 0 as last shown
  Frame last_cursor;                      // cursor of the last frame (cells not kept)
  // Called after every frame, for tests that must see screens the program moves past.
  std::function<void(const FakeTerminal&)> on_show;

 private:
  bool monochrome_;
};

}  // namespace platform
