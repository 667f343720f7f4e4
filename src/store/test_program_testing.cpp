/*
 * Gives each program under test a temporary folder for its lifetime, and runs parts of the program
 * on scripted keys, handing back just the frames shown in that run.
 */
#include <cstdlib>
#include <filesystem>

#include "platform/script_keyboard.h"
#include "store/test_program.h"

namespace {

std::string make_folder() {
  std::string templ = (std::filesystem::temp_directory_path() / "zornix-test-XXXXXX").string();
  // mkdtemp writes the name it chose over the X's, so it needs a writable buffer; on failure it
  // returns null and the folder name is empty.
  char* made = mkdtemp(templ.data());
  return made ? std::string(made) : std::string();
}

}  // namespace

bool HeadlessRun::showed(int r, const std::string& text, int col) const {
  return screen_testing::shown_in(frames, r, text, col);
}

bool HeadlessRun::showed_anywhere(const std::string& text) const {
  for (int r = 1; r <= screen::kRows; ++r)
    if (showed(r, text)) return true;
  return false;
}

ProgramDoubles::ProgramDoubles(bool monochrome)
    : ConsoleDoubles(monochrome),
      folder(make_folder()),
      files(std::make_unique<platform::DiskFiles>(folder)) {}

ProgramDoubles::~ProgramDoubles() {
  std::error_code ec;
  // An empty name means no folder was made; errors go to ec, since a destructor must not throw.
  if (!folder.empty()) std::filesystem::remove_all(folder, ec);
}

HeadlessRun ProgramDoubles::run_part(const std::function<void()>& part,
                                     const std::vector<std::string>& k) {
  keys(k);
  const bool keeping = terminal.keep_frames;
  // With 3 frames kept before, first is 3 and the run's frames start at index 3.
  const std::size_t first = terminal.kept.size();
  terminal.keep_frames = true;
  HeadlessRun run;
  try {
    part();
  } catch (const platform::ScriptEnded&) {
    run.script_ended = true;
  }
  run.frames.assign(terminal.kept.begin() + static_cast<std::ptrdiff_t>(first),
                    terminal.kept.end());
  // A terminal that was keeping frames before goes on keeping them all.
  if (!keeping) terminal.kept.resize(first);
  terminal.keep_frames = keeping;
  return run;
}
