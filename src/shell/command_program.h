#pragma once
// The program for a command that writes a video file (`zornix import`): the App on the real
// disk of one folder, without a terminal. Nobody is there to answer a question on the way, so
// every key wait (an error window, since the operations of a command ask nothing else) is
// answered with Esc, which gives the step up, and the window's first line is told on the error
// stream.

#include <array>
#include <cstdint>
#include <ostream>
#include <string>

#include "platform/capture_printer.h"
#include "platform/disk_files.h"
#include "platform/system_clock.h"
#include "shell/app.h"

namespace shell {

class UnattendedConsole : public platform::Terminal, public platform::Keyboard {
 public:
  explicit UnattendedConsole(std::ostream& err) : err_(err) {}
  void show(const platform::Frame& frame) override;
  void beep() override {}
  bool monochrome() const override { return true; }
  // A look without waiting finds no key; a wait tells the screen's first line and gets Esc.
  std::string read_key(int timeout_ms) override;

 private:
  // Far more windows than any command can meet; more means a loop that asks without end.
  static constexpr int kMostWaits = 1000;
  std::ostream& err_;
  std::array<std::uint8_t, 4000> cells_{};
  int waits_ = 0;
};

struct CommandProgram {
  CommandProgram(const std::string& folder, std::ostream& err)
      : console(err), disk(folder), app(Devices{console, console, clock, disk, printer}) {
    disk.kill_as_the_environment_says();
  }

  UnattendedConsole console;
  platform::SystemClock clock;
  platform::DiskFiles disk;
  platform::CapturePrinter printer;  // a command prints nothing
  App app;
};

// Tells the lines on err, each after "zornix: ".
void tell_lines(std::ostream& err, const std::string& lines);

}  // namespace shell
