/*
 * Gives each test program a temporary folder of its own, runs parts of the program there and
 * collects the frames shown; the folder is removed with the object.
 */
#include <cstdlib>
#include <filesystem>

#include "app/test_program.h"
#include "platform/script_keyboard.h"

namespace {

std::string make_folder() {
  std::string templ = (std::filesystem::temp_directory_path() / "zornix-test-XXXXXX").string();
  // mkdtemp writes the final name into templ itself. If it fails the folder name stays empty, and
  // the destructor then removes nothing.
  char* made = mkdtemp(templ.data());
  return made ? std::string(made) : std::string();
}

}  // namespace

bool Run::showed(int r, const std::string& text, int col) const {
  for (const platform::ShownFrame& f : frames) {
    std::string row = screen_testing::text(f.frame(), r, 1, 80);
    // Columns count from 1 and the string from 0, so column 21 is compared from offset 20.
    if (col == 0 ? row.find(text) != std::string::npos
                 : row.compare(col - 1, text.size(), text) == 0)
      return true;
  }
  return false;
}

TestProgram::TestProgram(bool monochrome)
    : ConsoleDoubles(monochrome),
      folder(make_folder()),
      files(std::make_unique<platform::DiskFiles>(folder)),
      app(Devices{terminal, keyboard, clock, faults, printer}) {}

TestProgram::~TestProgram() {
  std::error_code ec;
  if (!folder.empty()) std::filesystem::remove_all(folder, ec);
}

Run TestProgram::run(const std::function<void(App&)>& part, const std::vector<std::string>& k) {
  keys(k);
  // Drops frames of an earlier run; app is not reset and goes on from its last state.
  terminal.kept.clear();
  terminal.keep_frames = true;
  Run run;
  try {
    part(app);
  } catch (const platform::ScriptEnded&) {
    run.script_ended = true;
  }
  terminal.keep_frames = false;
  run.frames = std::move(terminal.kept);
  terminal.kept.clear();
  return run;
}
