#include "maint/merge.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "maint/append_entry.h"
#include "maint/fix_check.h"
#include "maint/fix_note.h"
#include "maint/import_note.h"
#include "maint/other_file.h"
#include "maint/procedure_screen.h"
#include "maint/reload_tables.h"
#include "maint/sync_plan.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "screen/centre.h"
#include "screen/keyboard_input.h"
#include "screen/message_box.h"
#include "screen/progress_pace.h"
#include "screen/prompts.h"
#include "search/program.h"
#include "store/entry_record.h"
#include "store/file_access.h"
#include "store/free_entries.h"
#include "store/pointer_file.h"
#include "store/record_layout.h"
#include "store/words.h"
#include "store/writer_lock.h"
#include "text/text.h"

namespace maint {
namespace {

// Cuts at the first dot; without one, find gives npos and the whole name is kept. "films" and
// "FILMS.V" both become FILMS. A drive or folder is not stripped, so callers pass the bare name.
std::string stem_of(const std::string& name) {
  return text::upper_cased(name.substr(0, name.find('.')));
}

// The source as it was chosen: its prefix and its name without ending.
struct Source {
  std::string prefix;
  std::string name;
  std::string entry_file() const { return prefix + name + ".V"; }
  std::string pointer_file() const { return entry_file() + "PO"; }
  std::string available_file() const { return entry_file() + "AV"; }
  int entry_handle = store::kClosed;
  int pointer_handle = store::kClosed;
  int available_handle = store::kClosed;
};

// kAgain brings back the opening question; kLeave ends the procedure before a source file is
// opened.
enum class Step { kGoOn, kAgain, kLeave };

// A refusal or a reminder at the top of the screen; Return is what goes on.
bool notice(search::Program& app, const std::string& first, const std::string& second) {
  screen::Screen& s = app.screen;
  screen::beep(app);
  screen::set_colour_role(s, screen::Role::kOrdinary);
  screen::clear_screen(s);
  screen::locate(s, 1, 1);
  screen::print(s, first);
  if (!second.empty()) {
    screen::locate(s, 3, 1);
    screen::print(s, second);
  }
  return screen::press_key_prompt(app, 1) == keys::kReturn;
}

Step choose_source(search::Program& app, Source& source) {
  const OtherFile chosen = pick_other_file(app, "Source", ".V");
  if (chosen.cancelled) return Step::kLeave;
  if (chosen.name.empty()) return Step::kAgain;
  source.prefix = chosen.prefix;
  source.name = chosen.name;
  screen::clear_screen(app.screen);

  if (same_video_file(source.name, app.file.entry_file_name)) {
    return notice(app, "File " + source.name + ".V cannot be merged into itself.", "")
               ? Step::kAgain
               : Step::kLeave;
  }
  if (beside_video_file(app, chosen) &&
      !notice(app, "Both files must be on the same disk.  Be sure there is sufficient space",
              "for the entries to be merged."))
    return Step::kLeave;
  return Step::kGoOn;
}

// The three files of the source that are read, with their handles.
std::array<std::pair<std::string, int*>, 3> source_files(Source& source) {
  return {std::pair{source.entry_file(), &source.entry_handle},
          std::pair{source.pointer_file(), &source.pointer_handle},
          std::pair{source.available_file(), &source.available_handle}};
}

bool open_source(search::Program& app, Source& source) {
  for (const auto& file : source_files(source)) {
    const std::string& name = file.first;
    int* handle = file.second;
    const int status = store::with_retry(app, "open", name, [&] {
      return store::open_file(app, name, platform::kModeOpen, platform::kAccessRead, *handle);
    });
    if (status != 0) return false;
  }
  return true;
}

void close_source(search::Program& app, Source& source) {
  for (const auto& file : source_files(source)) {
    const std::string& name = file.first;
    int* handle = file.second;
    if (*handle == store::kClosed) continue;
    store::with_retry(app, "close", name, [&] { return store::close_file(app, *handle); });
  }
}

// A source another ZORNIX writes may change while it is read, and one that a Fix stopped in
// the middle of holds copies of entries it was moving: either is refused, the user told why.
// False too when its available-entries file could not be read.
bool source_usable(search::Program& app, const Source& source) {
  store::VideoFile named;
  named.prefix = source.prefix;
  named.entry_file_name = source.name + ".V";
  if (int holder = store::lock_holder(app.io.files, store::lock_file_path(named)); holder > 0) {
    notice(app, store::held_elsewhere(source.name, holder) + ": merge it once it is given up.", "");
    return false;
  }
  std::string bytes;
  if (store::with_retry(app, "read", source.available_file(), [&] {
        return store::read_at(app, source.available_handle, 0, store::kFreeListBytes, bytes);
      }) != 0)
    return false;
  store::load_free_list_bytes(named, bytes);
  if (!fix_note(named)) return true;
  notice(app,
         "A Fix of " + source.name + ".V was stopped before it ended: finish it before merging.",
         "");
  return false;
}

// The source's highest entry number, no more than its entry file holds; -1 when given up. `seen`
// is the fingerprint of the source as it stands: its name, its pointer file and its length.
int source_highest(search::Program& app, const Source& source, std::uint32_t& seen) {
  std::string words;
  std::int64_t length = 0;
  int status = store::with_retry(app, "read", source.pointer_file(), [&] {
    return store::read_at(app, source.pointer_handle, 0, store::kPointerBytes, words);
  });
  if (status == 0) {
    status = store::with_retry(app, "read", source.entry_file(),
                               [&] { return store::file_size(app, source.entry_handle, length); });
  }
  if (status != 0) return -1;
  seen = fingerprint(source.name + "\n" + std::to_string(length) + "\n" + words);
  const std::int64_t records = (length + store::kRecordLength - 1) / store::kRecordLength;
  const int highest = store::get_word(words, store::kHighestWord);
  return static_cast<int>(std::clamp<std::int64_t>(highest, 0, records));
}

// The first `count` bytes of the source's record k; false when given up.
bool read_source_bytes(search::Program& app, const Source& source, int k, std::size_t count,
                       std::string& bytes) {
  const std::int64_t at = store::record_offset(k);
  const int status = store::with_retry(app, "read", source.entry_file(), [&] {
    return store::read_at(app, source.entry_handle, at, count, bytes);
  });
  return status == 0;
}

// Record k of the source; false when given up.
bool read_source(search::Program& app, const Source& source, int k, store::RecordBuffer& b) {
  std::string bytes;
  if (!read_source_bytes(app, source, k, store::kRecordLength, bytes)) return false;
  store::split_record(bytes, b);
  return true;
}

// The record check comes first, so the status of a damaged record is not relied on; transfer
// passes over such a record as it does a deleted one.
bool in_use(const store::RecordBuffer& b) {
  return store::is_entry_record(b) && b.status == 1;
}

// How many entries the source holds in use, so that the end can say how many of them came.
bool count_source_entries(search::Program& app, const Source& source, int highest, int& entries) {
  entries = 0;
  for (int k = 1; k <= highest; ++k) {
    std::string digit;
    if (!read_source_bytes(app, source, k, 1, digit)) return false;
    if (digit == "1") ++entries;
  }
  return true;
}

void show_transferred(search::Program& app, int k, int highest, screen::ProgressPace& pace) {
  screen::Screen& s = app.screen;
  const std::uint8_t ordinary = screen::role_attribute(s, screen::Role::kOrdinary);
  screen::coloured_write(s, std::string(screen::kCols, ' '), 0, 14, 1, ordinary);
  screen::coloured_write(s, "Entry #" + text::number(k) + " successfully transferred.", 0, 14, 1,
                         ordinary);
  const long long percent = static_cast<long long>(k) * 100 / std::max(highest, 1);
  screen::coloured_write(s, text::number(static_cast<double>(percent)) + "% complete", 0, 14, 60,
                         ordinary);
  pace.present();
}

// kStopped covers a source read given up and an append that failed for a reason other than lack of
// room, which is kFull.
enum class End { kComplete, kStopped, kFull };

void show_end(search::Program& app, End end, int transferred, int entries) {
  screen::Screen& s = app.screen;
  const std::string& name = app.file.entry_file_name;
  std::string line;
  switch (end) {
    case End::kComplete:
      line = text::number(transferred) + " entries successfully transferred into " + name +
             ".  Operation complete.";
      break;
    case End::kStopped:
      line = "The merge was stopped:" + text::number(transferred) + " of" + text::number(entries) +
             " entries were transferred into " + name + ".";
      break;
    case End::kFull:
      line = name + " is full:" + text::number(transferred) + " of" + text::number(entries) +
             " entries were transferred.";
      break;
  }
  const std::uint8_t ordinary = screen::set_colour_role(s, screen::Role::kOrdinary);
  screen::coloured_write(s, std::string(screen::kCols, ' '), 0, 14, 1, ordinary);
  screen::beep(app);
  screen::coloured_write(s, line, 0, 14, 1, ordinary);
  screen::locate(s, 16, 2);
  screen::press_key_prompt(app, 3);
}

// Before each entry the merge notes, as an import notes its rows, the source's records done and
// the entry in hand, so that a merge stopped on the way and started again from the same source
// goes on after them and brings no entry in twice.
End transfer(search::Program& app, const Source& source, std::uint32_t seen, int from, int highest,
             int& transferred, SyncPlan& syncs) {
  screen::ProgressPace pace(app);
  for (int k = from; k <= highest; ++k) {
    store::RecordBuffer b;
    if (!read_source(app, source, k, b)) return End::kStopped;
    if (!in_use(b)) continue;
    auto note_entry = [&](int n) {
      const ImportNote note{seen, k - 1, n, entry_fingerprint(b)};
      return put_import_note(app.file, note) ? store::save_free_list(app) : 0;
    };
    const AppendResult added = append_entry(app, b, note_entry);
    if (added.how == Appended::kFull) return End::kFull;
    if (added.how != Appended::kDone) return End::kStopped;
    ++transferred;
    show_transferred(app, k, highest, pace);
    if (syncs.entry_done() != 0) return End::kStopped;
  }
  if (clear_import_note(app.file) && store::save_free_list(app) != 0) return End::kStopped;
  return End::kComplete;
}

// Where to begin: after the records of a merge from this same source that stopped on the way,
// the user told; 0 when a read was given up, or when the user keeps the note of another import
// or merge that stopped (or of this source before it changed), which this merge would replace.
int first_record(search::Program& app, const Source& source, std::uint32_t seen) {
  const std::optional<ImportNote> note = import_note(app.file);
  if (!note) return 1;
  // On a screen of its own: the reminder about the disk has been answered.
  screen::set_colour_role(app.screen, screen::Role::kOrdinary);
  screen::clear_screen(app.screen);
  if (note->table != seen) {
    screen::MessageBox box =
        screen::message_box(app, {"A merge or import of another", "source, or of this one before",
                                  "it changed, stopped on the way.", "Forget where it stood"});
    const char answer = screen::yes_no(app, "");
    screen::erase_message_box(app, box);
    return answer == 'Y' ? 1 : 0;
  }
  const int done = rows_in(app, *note);
  if (done < 0) return 0;
  screen::message_and_key(app,
                          {"A merge of " + source.name + ".V stopped", "before its end: it goes",
                           "on after the entries", "it brought in.", "Press any key: "});
  return done + 1;
}

// Entries added to a file whose counters or records only Fix can put right would be built on
// them (a record cut short taken in as an entry): such a file is mended first. False when it
// must be, the user told, or a read was given up.
bool target_sound_enough(search::Program& app) {
  store::CheckReport report;
  if (!check_selected_file(app, report)) return false;
  if (!report.needs(store::Mend::kFix)) return true;
  notice(app,
         app.file.entry_file_name +
             " has faults that Fix damaged file mends: mend it before merging into it.",
         "");
  return false;
}

}  // namespace

bool same_video_file(const std::string& a, const std::string& b) {
  return stem_of(a) == stem_of(b);
}

void merge_video_file(search::Program& app) {
  Source source;
  bool checked = false;
  for (;;) {
    if (!procedure_start(
            app, "PROCEDURE TO MERGE ANOTHER VIDEO FILE INTO " + app.file.entry_file_name, {}, 3))
      return;
    if (!checked && !target_sound_enough(app)) return;
    checked = true;
    const Step step = choose_source(app, source);
    if (step == Step::kLeave) return;
    if (step == Step::kGoOn) break;
  }
  if (!open_source(app, source) || !source_usable(app, source)) {
    close_source(app, source);
    return;
  }
  std::uint32_t seen = 0;
  const int highest = source_highest(app, source, seen);
  int entries = 0;
  const int from = highest < 0 || !count_source_entries(app, source, highest, entries)
                       ? 0
                       : first_record(app, source, seen);
  if (from == 0) {
    close_source(app, source);
    return;
  }
  screen::Screen& s = app.screen;
  // The reminder about the disk has been answered: the transfer has the screen to itself.
  screen::set_colour_role(s, screen::Role::kOrdinary);
  screen::clear_screen(s);
  screen::centre_on_screen(
      s,
      "-- Transferring entries from " + source.name + ".V into " + app.file.entry_file_name + " --",
      9, screen::role_attribute(s, screen::Role::kOrdinary));
  int transferred = 0;
  SyncPlan syncs(app);
  const End end = transfer(app, source, seen, from, highest, transferred, syncs);
  syncs.finish();
  close_source(app, source);
  if (end != End::kComplete) reload_tables(app);
  if (app.file.selected()) store::reopen_set(app);
  show_end(app, end, transferred, entries);
}

}  // namespace maint
