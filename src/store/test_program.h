#pragma once
// A program on test doubles, for headless tests: the screen memory is the truth, keys come from
// a script, the clock moves on by itself, files live in a temporary folder. A test builds the
// program of its own floor, TestProgramOf<store::Program> for the store up to
// TestProgramOf<App> for the shell, and so sees the state of its floor and those below it.
//
// run() is the headless driver: it runs the whole program (shell::run_program), a menu loop or
// one operation on the doubles until the key script runs dry or the part returns, and keeps
// every frame it showed.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/capture_printer.h"
#include "platform/disk_files.h"
#include "platform/fake_terminal.h"
#include "platform/faulty_files.h"
#include "platform/files.h"
#include "screen/screen_testing.h"
#include "store/program.h"

// What a headless run showed and how it ended.
struct HeadlessRun {
  bool script_ended = false;                 // the keys ran out before the part returned
  std::vector<platform::ShownFrame> frames;  // every frame shown, in order

  // True when some frame had the text on row r (at column col, or anywhere for 0).
  bool showed(int r, const std::string& text, int col = 0) const;
  // True when some frame had the text on any row.
  bool showed_anywhere(const std::string& text) const;
};

// The doubles of a program under test, whatever its floor, and the program as the store sees
// it: what the test support shared by every floor works on.
class ProgramDoubles : public screen_testing::ConsoleDoubles {
 public:
  explicit ProgramDoubles(bool monochrome);
  ~ProgramDoubles() override;

  // Points drive letter at another folder (every drive is the working folder until then).
  void map_drive(char letter, const std::string& path) { disk().map_drive(letter, path); }
  platform::DiskFiles& disk() { return static_cast<platform::DiskFiles&>(*files); }

  virtual store::Program& store_program() = 0;
  virtual const store::Program& store_program() const = 0;

  std::string folder;  // the working folder (drive letters map here unless set otherwise)
  std::unique_ptr<platform::Files> files;  // the disk: real files in the working folder
  platform::FaultyFiles faults{*files};    // what the program uses: the disk with faults to set
  platform::CapturePrinter printer;

 protected:
  Devices devices() { return Devices{terminal, keyboard, clock, faults, printer}; }
  // Runs part with the keys added to the script; see HeadlessRun.
  HeadlessRun run_part(const std::function<void()>& part, const std::vector<std::string>& keys);
};

template <class Program>
class TestProgramOf : public ProgramDoubles {
 public:
  explicit TestProgramOf(bool monochrome = false) : ProgramDoubles(monochrome), app(devices()) {}

  // Runs part (of the program) with the keys added to the script; see HeadlessRun.
  HeadlessRun run(const std::function<void(Program&)>& part,
                  const std::vector<std::string>& keys = {}) {
    return run_part([&] { part(app); }, keys);
  }

  store::Program& store_program() override { return app; }
  const store::Program& store_program() const override { return app; }

  Program app;

 protected:
  const screen::Screen& shown() const override { return app.screen; }
};
