#include "search/instant_scan.h"

#include <cstdint>
#include <string>

#include "entries/list_line.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "screen/keyboard_input.h"
#include "screen/prompts.h"
#include "search/program.h"
#include "store/drive_question.h"
#include "store/entry_record.h"
#include "store/file_access.h"
#include "store/file_list.h"
#include "store/file_set.h"
#include "store/record_layout.h"

namespace search {
namespace {

// The heading stays on row 1 while the lines scroll up rows 2 to 23.
constexpr int kHeadingRow = 1;
constexpr int kFirstScrollRow = 2;
constexpr int kLastScrollRow = 23;
constexpr int kLineCol = 3;

// The scanned file's entry file, open for reading only.
struct ScannedFile {
  std::string path;
  int handle = store::kClosed;
};

void show_heading(Program& app) {
  screen::Screen& s = app.screen;
  screen::set_colour_role(s, screen::Role::kOrdinary);
  screen::clear_screen(s);
  screen::locate(s, kHeadingRow, kLineCol);
  screen::print(s, entries::column_heading_line(store::kTitle));
}

enum class Read { kDone, kDoneAfterWindow, kGivenUp };

// Record n of the scanned file into b, through the error window.
Read read_scanned_record(Program& app, const ScannedFile& f, int n, store::RecordBuffer& b) {
  const std::int64_t at = store::record_offset(n);
  bool window = false;
  int status = store::with_retry(app, "read", f.path, [&] {
    std::string bytes;
    int st = store::read_at(app, f.handle, at, store::kRecordLength, bytes);
    if (st == 0) store::split_record(bytes, b);
    window = window || st != 0;
    return st;
  });
  if (status != 0) return Read::kGivenUp;
  return window ? Read::kDoneAfterWindow : Read::kDone;
}

// The list lines of the entries in use, until the first record that is no entry (the end of
// the file reads as blanks), the highest entry number, a read given up or Esc. After the error
// window the scan goes on under its heading on a fresh screen.
void scan_entries(Program& app, const ScannedFile& f) {
  screen::Screen& s = app.screen;
  screen::set_scroll_area(s, kFirstScrollRow, kLastScrollRow);
  screen::locate(s, kHeadingRow, 1);
  store::RecordBuffer record;
  for (int n = 1; n <= store::kHighestEntryNumber; ++n) {
    if (app.keyboard.read_key(0) == keys::kEsc) return;
    Read read = read_scanned_record(app, f, n, record);
    if (read == Read::kGivenUp) return;
    if (read == Read::kDoneAfterWindow) {
      show_heading(app);
      screen::locate(s, kHeadingRow, 1);
    }
    if (!store::is_entry_record(record)) return;
    if (record.status != 1) continue;  // deleted
    screen::print_line(s);
    screen::locate(s, s.cursor_row, kLineCol);
    screen::print(s, entries::list_line(app.tables, store::kTitle, record));
    screen::present(app);
  }
}

// Opens the picked file and scans it when the user starts; the file is closed afterwards.
void scan_file(Program& app, const std::string& prefix, const std::string& stem) {
  store::VideoFile names;
  store::name_file_set(names, prefix, stem);
  ScannedFile f{store::entry_file_path(names)};
  if (store::with_retry(app, "open", f.path, [&] {
        return store::open_file(app, f.path, platform::kModeOpen, platform::kAccessRead, f.handle);
      }) != 0)
    return;

  show_heading(app);
  screen::Screen& s = app.screen;
  screen::locate(s, 25, 1);
  screen::show_cursor(s, true);
  screen::print(s, "Press <Return> to start, <Ctrl> <Num Lock> to pause, <Esc> to cancel: ");
  std::string key = screen::read_key(app);
  screen::show_cursor(s, false);
  if (key != keys::kEsc) scan_entries(app, f);
  store::with_retry(app, "close", f.path, [&] { return store::close_file(app, f.handle); });
}

// After a scan: whether to scan another file of the same disk.
bool another_file(Program& app, const std::string& prefix) {
  screen::Screen& s = app.screen;
  std::uint8_t ordinary = screen::set_colour_role(s, screen::Role::kOrdinary);
  screen::set_scroll_area(s, 1, screen::kRows);
  screen::coloured_write(s, std::string(78, ' '), 0, 25, 1, ordinary);
  screen::locate(s, 25, 1);
  screen::show_cursor(s, true);
  return screen::yes_no(app, "Do you wish to scan another file on drive " + prefix) == 'Y';
}

}  // namespace

void instant_scan(Program& app) {
  const bool was_selected = app.file.selected();
  if (was_selected) store::close_set(app);

  store::DriveAnswer drive = store::ask_for_drive(app, store::kVideoFiles);
  if (!drive.cancelled) {
    for (;;) {
      std::string stem = store::pick_file(app, drive.prefix, store::kVideoFiles);
      if (stem.empty()) break;
      scan_file(app, drive.prefix, stem);
      if (!another_file(app, drive.prefix)) break;
    }
  }
  // Without its files nothing can be done with the selected file: reopen_set gives it up when
  // the user cancels the open.
  if (was_selected) store::reopen_set(app);
}

}  // namespace search
