#pragma once
// A whole program on test doubles, for headless tests: the screen memory is the truth, keys
// come from a script, the clock moves on by itself, files live in a temporary folder.

#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "platform/capture_printer.h"
#include "platform/disk_files.h"
#include "platform/fake_clock.h"
#include "platform/fake_terminal.h"
#include "platform/faulty_files.h"
#include "platform/files.h"
#include "platform/script_keyboard.h"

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
  // Points drive letter at another folder (every drive is the working folder until then).
  void map_drive(char letter, const std::string& path) { disk().map_drive(letter, path); }
  platform::DiskFiles& disk() { return static_cast<platform::DiskFiles&>(*files); }

  std::string folder;  // the working folder (drive letters map here unless set otherwise)
  platform::FakeTerminal terminal;
  platform::FakeClock clock;
  platform::ScriptKeyboard keyboard{&clock};
  std::unique_ptr<platform::Files> files;  // the disk: real files in the working folder
  platform::FaultyFiles faults{*files};    // what the program uses: the disk with faults to set
  platform::CapturePrinter printer;
  App app;
};
