#pragma once
// A whole program for a harness: the App on the test doubles and the disk in memory. The keys
// typed are handed out first; after them every wait is answered with Esc, the answer that ends
// an operation soonest (an error window gives up); a program that asks for keys without end is
// hanging, and the keyboard says so. expect() is how a harness
// reports a broken promise of a reader: it prints the promise and aborts, which the fuzzer
// keeps as a crash.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "memory_files.h"
#include "platform/capture_printer.h"
#include "platform/fake_clock.h"
#include "platform/fake_terminal.h"
#include "platform/keyboard.h"
#include "shell/app.h"

namespace fuzz {

class EscKeyboard : public platform::Keyboard {
 public:
  // Far more windows than any walk over the files of a video file can show.
  static constexpr int kMostWaits = 100000;
  std::string read_key(int timeout_ms) override;
  void type(std::string key) { typed_.push_back(std::move(key)); }

 private:
  std::deque<std::string> typed_;
  int waits_ = 0;
};

struct FuzzProgram {
  FuzzProgram();

  platform::FakeTerminal terminal;
  platform::FakeClock clock;
  EscKeyboard keyboard;
  MemoryFiles files;
  platform::CapturePrinter printer;
  App app;
};

// Aborts with the promise when it does not hold.
void expect(bool holds, const char* promise);

// The fuzzer's input as the bytes of a file.
inline std::string_view input(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
