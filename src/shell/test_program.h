#pragma once
// A whole program on test doubles, for headless tests: the screen memory is the truth, keys
// come from a script, the clock moves on by itself, files live in a temporary folder.

#include <memory>
#include <string>
#include <vector>

#include "platform/capture_printer.h"
#include "platform/fake_clock.h"
#include "platform/fake_terminal.h"
#include "platform/files.h"
#include "platform/script_keyboard.h"
#include "shell/app.h"

struct TestProgram {
  explicit TestProgram(bool monochrome = false);
  ~TestProgram();

  // Row r (1..25) of page 0 as UTF-8, trailing blanks kept.
  std::string row(int r) const;
  // Columns from..to of row r as UTF-8.
  std::string text(int r, int from, int to) const;
  std::uint8_t attr(int r, int c) const { return app.screen.attr_at(r, c); }
  // Every row joined by line ends, for failure messages.
  std::string dump() const;

  void keys(const std::vector<std::string>& k) { keyboard.add(k); }
  void type(const std::string& t) { keyboard.type(t); }

  std::string folder;  // the working folder (drive letters map here unless set otherwise)
  platform::FakeTerminal terminal;
  platform::FakeClock clock;
  platform::ScriptKeyboard keyboard{&clock};
  std::unique_ptr<platform::Files> files;
  platform::CapturePrinter printer;
  App app;
};
