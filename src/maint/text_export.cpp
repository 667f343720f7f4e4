#include "maint/text_export.h"

#include <algorithm>
#include <string>

#include "maint/other_file.h"
#include "maint/procedure_screen.h"
#include "maint/text_file_entries.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "screen/keyboard_input.h"
#include "screen/message_box.h"
#include "screen/progress_pace.h"
#include "screen/prompts.h"
#include "search/program.h"
#include "store/entry_record.h"
#include "store/file_access.h"
#include "store/own_files.h"
#include "store/records.h"

namespace maint {
namespace {

// A longer name is cut, not refused: COLLECTION gives COLLECTI.TXT.
constexpr int kStemLength = 8;

// The text file's full name; empty when the user went back to the menu. Loops back to the
// first screen when no name was typed.
std::string choose_text_file(search::Program& app) {
  for (;;) {
    if (!procedure_start(app, "PROCEDURE TO CREATE A TEXT FILE",
                         {{3, "Use this option to create a text file of the data."}}, 5))
      return {};
    const OtherFile chosen = name_other_file(app, "Text", "text", ".TXT");
    if (chosen.cancelled) return {};
    if (chosen.name.empty()) continue;
    if (beside_video_file(app, chosen)) {
      screen::Screen& s = app.screen;
      screen::beep(app);
      const int row = std::min(s.cursor_row + 2, 21);
      screen::locate(s, row, 3);
      screen::print(s, "Both files must be on the same disk.  Be sure there is sufficient space");
      screen::locate(s, row + 1, 3);
      screen::print(s, "for the text file.");
      screen::print_line(s);
      if (screen::press_key_prompt(app, 7) != keys::kReturn) return {};
    }
    // Eight characters at most, so that a listing of ".TXT" files shows it again.
    return chosen.prefix + chosen.name.substr(0, kStemLength) + ".TXT";
  }
}

// False when a read or a write was given up.
bool write_entries(search::Program& app, const std::string& name, int handle) {
  const int highest = app.file.highest_entry;
  std::int64_t at = 0;
  screen::ProgressPace pace(app);
  for (int n = 1; n <= highest; ++n) {
    store::RecordBuffer b;
    if (store::read_entry(app, n, b, false) != 0) return false;
    if (!store::is_entry_record(b) || b.status != 1) continue;
    show_transfer_progress(app, n, highest, pace);
    const std::string line = export_line(b);
    if (store::with_retry(app, "write", name,
                          [&] { return store::write_at(app, handle, at, line); }) != 0)
      return false;
    at += static_cast<std::int64_t>(line.size());
  }
  return true;
}

}  // namespace

void export_text_file(search::Program& app) {
  const std::string name = choose_text_file(app);
  if (name.empty()) return;
  // A link may make the name stand for one of the video file's own files.
  if (store::is_own_file(app, name)) {
    screen::message_and_key(app, {name + " is a file of", app.file.entry_file_name + " itself:",
                                  "nothing was written.", "Press any key: "});
    return;
  }
  please_wait(app);
  screen::present(app);
  int handle = store::kClosed;
  if (store::with_retry(app, "open", name, [&] {
        return store::open_file(app, name, platform::kModeReplace, platform::kAccessReadWrite,
                                handle);
      }) != 0)
    return;
  // A text file cut short never takes the place of the one that was there.
  if (!write_entries(app, name, handle)) {
    store::with_retry(app, "close", name, [&] { return store::discard_file(app, handle); });
    return;
  }
  store::with_retry(app, "close", name, [&] { return store::close_file(app, handle); });
}

}  // namespace maint
