#pragma once
// A whole program on test doubles, for headless tests: the screen memory is the truth, keys
// come from a script, the clock moves on by itself, files live in a temporary folder.
//
// run() is the headless driver: it runs the whole program (shell::run_program), a menu loop or
// one operation on the doubles until the key script runs dry or the part returns, and keeps
// every frame it showed.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "platform/capture_printer.h"
#include "platform/disk_files.h"
#include "platform/fake_terminal.h"
#include "platform/faulty_files.h"
#include "platform/files.h"
#include "screen/screen_testing.h"

// What a headless run showed and how it ended.
struct HeadlessRun {
  bool script_ended = false;                 // the keys ran out before the part returned
  std::vector<platform::ShownFrame> frames;  // every frame shown, in order

  // True when some frame had the text on row r (at column col, or anywhere for 0).
  bool showed(int r, const std::string& text, int col = 0) const;
  // True when some frame had the text on any row.
  bool showed_anywhere(const std::string& text) const;
};

class TestProgram : public screen_testing::ConsoleDoubles {
 public:
  explicit TestProgram(bool monochrome = false);
  ~TestProgram() override;

  // Runs part (of the program) with the keys added to the script; see HeadlessRun.
  HeadlessRun run(const std::function<void(App&)>& part, const std::vector<std::string>& keys = {});

  // Points drive letter at another folder (every drive is the working folder until then).
  void map_drive(char letter, const std::string& path) { disk().map_drive(letter, path); }
  platform::DiskFiles& disk() { return static_cast<platform::DiskFiles&>(*files); }

  std::string folder;  // the working folder (drive letters map here unless set otherwise)
  std::unique_ptr<platform::Files> files;  // the disk: real files in the working folder
  platform::FaultyFiles faults{*files};    // what the program uses: the disk with faults to set
  platform::CapturePrinter printer;
  App app;

 protected:
  const screen::Screen& shown() const override { return app.screen; }
};
