/*
 * Imports a text file into an empty video file, appending entries while the text is still being
 * read. import_text_file first makes sure that the video file is empty, then opens and measures
 * the text, and only then has the old records blanked and the indexes emptied. import_entries
 * reads, splits and gathers, and store_entries appends what each piece completed. An Importing
 * object carries the handle, the sync plan and the counts through these steps, and an End value
 * tells show_end which message to give. Nothing here takes back entries already appended when an
 * import stops.
 */
#include "maint/text_import.h"

#include <string>
#include <vector>

#include "entries/mark_entry.h"
#include "maint/append_entry.h"
#include "maint/other_file.h"
#include "maint/procedure_screen.h"
#include "maint/record_survey.h"
#include "maint/reload_tables.h"
#include "maint/sync_plan.h"
#include "platform/files.h"
#include "screen/keyboard_input.h"
#include "screen/progress_pace.h"
#include "search/program.h"
#include "store/empty_indexes.h"
#include "store/file_access.h"
#include "store/free_entries.h"
#include "store/index_chain.h"
#include "store/record_layout.h"
#include "store/records.h"
#include "store/stored_values.h"
#include "text/text.h"

namespace maint {
namespace {

// Far more than the text of a video file full to its last entry number, in either format.
constexpr std::int64_t kLargestTextFile = std::int64_t{256} << 20;

// What the check before an import found; every value but kEmpty makes refused show its message and
// return true.
enum class Emptiness { kEmpty, kHoldsEntries, kEntriesWait, kUnreadable };

// Whether the file is empty; what its records hold is left in the survey.
Emptiness emptiness(search::Program& app, Survey& survey) {
  const store::VideoFile& f = app.file;
  // A count above 0 settles the matter without reading the records. A count of 0 does not prove
  // the file empty, so the records are surveyed and looked at one by one.
  if (f.entry_count > 0) return Emptiness::kHoldsEntries;
  if (!survey_records(app, 1, survey)) return Emptiness::kUnreadable;
  for (int n = 1; n <= survey.records; ++n) {
    if (survey.held[n] == Held::kInUse && n <= f.highest_entry) return Emptiness::kHoldsEntries;
    const bool unused = survey.held[n] == Held::kUnlinked || survey.held[n] == Held::kBlank;
    if (unused && store::taken_in(unused_in(app, survey, n, 0))) return Emptiness::kEntriesWait;
  }
  return Emptiness::kEmpty;
}

bool refused(search::Program& app, Emptiness e) {
  switch (e) {
    case Emptiness::kEmpty:
      return false;
    case Emptiness::kHoldsEntries:
      closing_message(app, {"This video file already holds entries.  A text file is imported into",
                            "an empty video file: create a new one for it."});
      break;
    case Emptiness::kEntriesWait:
      closing_message(app, {"Entries written when the program stopped wait in this file: take",
                            "them in with Recover lost data, or import into a new video file."});
      break;
    case Emptiness::kUnreadable:
      closing_message(app, {"The entry file could not be read: nothing was imported."});
      break;
  }
  return true;
}

// Deleted entries and records past the highest number are blanked, then the counters, the
// slot table and the free-entry list are emptied.
bool empty_the_file(search::Program& app, Survey& survey) {
  // The records are blanked before the indexes are emptied, so a failed write returns with the
  // counters and the free-entry list not yet touched.
  for (int n = 1; n <= survey.records; ++n) {
    if (survey.plain[n] || survey.held[n] == Held::kDamaged) continue;
    if (store::write_new_entry(app, n, store::RecordBuffer{}) != 0) return false;
  }
  return store::write_empty_indexes(app) == 0;
}

// The text file's full name; empty when the user went back to the menu.
std::string choose_text_file(search::Program& app) {
  // A missing name must stay empty, without prefix or extension, because the caller tells by it
  // that nothing was chosen. Otherwise prefix A: and name IN give A:IN.TXT.
  const OtherFile chosen = pick_other_file(app, "Text", ".TXT");
  return chosen.name.empty() ? std::string() : chosen.prefix + chosen.name + ".TXT";
}

// How an import ended. A key press and a failed read, append or sync all give kStopped; only a
// full video file has a value and a message of its own.
enum class End { kWhole, kStopped, kFull };

struct Importing {
  explicit Importing(search::Program& app) : syncs(app), pace(app) {}
  std::string name;
  int handle = store::kClosed;
  SyncPlan syncs;
  screen::ProgressPace pace;
  int imported = 0;
  int quotes = 0;   // double quotes stored as apostrophes
  int emptied = 0;  // picked values the form never stores, stored empty
};

// The entry as the entry form would have stored it: the form refuses a double quote, and picks
// the coded fields and the Hot List from their lists.
store::RecordBuffer as_the_form_stores(search::Program& app, Importing& im, store::RecordBuffer b) {
  // The title THE "BIG" SLEEP adds 2 to the count and becomes THE 'BIG' SLEEP. Both counts run
  // over the whole import, for the closing message.
  for (int f = 1; f < store::kFields; ++f) im.quotes += text::quotes_to_apostrophes(b.field[f]);
  im.emptied += store::empty_odd_values(app.tables, b);
  return b;
}

void show_entry(search::Program& app, Importing& im, const store::RecordBuffer& b) {
  screen::Screen& s = app.screen;
  // The entry on show is not counted yet, hence imported + 1: the second entry is announced as # 2
  // while imported is still 1.
  screen::coloured_write(s,
                         "Transferring entry #" + text::number(im.imported + 1) + " -- " +
                             text::fit(b.field[store::kTitle], store::field_length(store::kTitle)),
                         0, 10, 3, screen::role_attribute(s, screen::Role::kOrdinary));
  im.pace.present();
}

// Stores the entries gathered; kWhole while the import goes on.
End store_entries(search::Program& app, Importing& im,
                  const std::vector<store::RecordBuffer>& entries) {
  for (const store::RecordBuffer& b : entries) {
    show_entry(app, im, b);
    const AppendResult added = append_entry(app, as_the_form_stores(app, im, b));
    if (added.how == Appended::kFull) return End::kFull;
    if (added.how != Appended::kDone) return End::kStopped;
    // Counted as soon as it is appended, before the sync and the look at the keyboard, so that the
    // closing message includes an entry after which either of them stops the import.
    ++im.imported;
    if (im.syncs.entry_done() != 0) return End::kStopped;
    // Keys are looked for only between entries, so a key press cannot leave an entry half stored.
    if (!app.keyboard.read_key(0).empty()) return End::kStopped;
  }
  return End::kWhole;
}

End import_entries(search::Program& app, Importing& im, TextFormat format) {
  LineSplitter splitter;
  EntryGatherer gatherer(format);
  std::int64_t at = 0;
  for (;;) {
    std::string piece;
    // The position moves on only after a read has succeeded, so a retry asks for the same bytes
    // again.
    if (store::with_retry(app, "read", im.name, [&] {
          return store::read_at(app, im.handle, at, store::kRecordLength, piece);
        }) != 0)
      return End::kStopped;
    at += static_cast<std::int64_t>(piece.size());
    std::vector<std::string> lines;
    splitter.feed(piece, lines);
    // A file that grows while it is read ends at the size no text of a video file reaches.
    const bool last =
        splitter.ended() || piece.size() < store::kRecordLength || at >= kLargestTextFile;
    // A piece shorter than asked for is the end of the file; a file whose length is an exact
    // multiple of the record length takes one more read, which brings nothing. The last line has
    // to be out of the splitter before the gatherer closes its entry.
    if (last) splitter.finish(lines);
    std::vector<store::RecordBuffer> entries;
    for (const std::string& line : lines) gatherer.take(line, entries);
    if (last) gatherer.finish(entries);
    // The entries of the last piece are stored before the loop is left. On an earlier piece,
    // kWhole only means that reading goes on.
    if (End end = store_entries(app, im, entries); end != End::kWhole || last) return end;
  }
}

// The number comes with a blank in front, as in " 1 entry" or " 3 entries", which is why the words
// put before it end without one.
std::string entries_word(int n) {
  return text::number(n) + (n == 1 ? " entry" : " entries");
}

void show_end(search::Program& app, const Importing& im, End end) {
  std::string line;
  switch (end) {
    case End::kWhole:
      line = entries_word(im.imported) + (im.imported == 1 ? " was" : " were") + " imported from " +
             im.name + ".";
      break;
    case End::kStopped:
      line = "The import was stopped after" + entries_word(im.imported) + ".";
      break;
    case End::kFull:
      line =
          "The video file is full: the import was stopped after" + entries_word(im.imported) + ".";
      break;
  }
  // The counts of changed values are told after a stopped import too; a count of 0 adds no line.
  std::vector<std::string> lines = {line};
  if (im.quotes > 0)
    lines.push_back(text::number(im.quotes) +
                    (im.quotes == 1 ? " double quote was stored as an apostrophe,"
                                    : " double quotes were stored as apostrophes,") +
                    " as the entry form stores them.");
  if (im.emptied > 0)
    lines.push_back(text::number(im.emptied) +
                    (im.emptied == 1 ? " value the entry form never stores was"
                                     : " values the entry form never stores were") +
                    " left empty.");
  closing_message(app, lines);
}

}  // namespace

void import_text_file(search::Program& app, TextFormat format) {
  if (!procedure_start(app, "PROCEDURE TO CONVERT A STRAIGHT TEXT FILE",
                       {{3, "You must start with an empty file and a text file that"},
                        {4, format == TextFormat::kStandard
                                ? "has all the fields in it."
                                : "starts each record with a \\,then name, then descrip."}},
                       6))
    return;
  Survey survey;
  // The survey filled here is used again by empty_the_file, which goes by it to choose the records
  // to blank.
  if (refused(app, emptiness(app, survey))) return;
  Importing im(app);
  im.name = choose_text_file(app);
  if (im.name.empty()) return;

  screen::Screen& s = app.screen;
  please_wait(app);
  screen::locate(s, 10, 18);
  screen::show_cursor(s, true);
  screen::present(app);
  screen::show_cursor(s, false);
  store::set_all_update_flags(app);
  if (store::with_retry(app, "open", im.name, [&] {
        return store::open_file(app, im.name, platform::kModeOpen, platform::kAccessRead,
                                im.handle);
      }) != 0)
    return;
  std::int64_t length = 0;
  // A failed size call also leaves length at 0; sized keeps that case from being reported as an
  // empty text file.
  const bool sized = store::with_retry(app, "read", im.name, [&] {
                       return store::file_size(app, im.handle, length);
                     }) == 0;
  // Stays kStopped when blanking the old records fails, so that the user is told of an import
  // stopped after 0 entries.
  End end = End::kStopped;
  // The limit is 268435456 bytes: a file of exactly that size is still imported, one byte more is
  // refused.
  const bool too_large = sized && length > kLargestTextFile;
  if (sized && length > 0 && !too_large) {
    // No record is blanked until the text file is open and its size is known to be above 0 and
    // within the limit. Marks are entry numbers, which the import is about to give to new entries,
    // so old marks must go.
    entries::clear_marks(app);
    end = empty_the_file(app, survey) ? import_entries(app, im, format) : End::kStopped;
    // Runs however the import ended, also after a stop with some entries already appended.
    im.syncs.finish();
  }
  // Every path past a successful open comes through here, so the returns below need no close of
  // their own.
  store::with_retry(app, "close", im.name, [&] { return store::close_file(app, im.handle); });
  if (!sized) return;
  if (length == 0) {
    closing_message(app, {"The text file " + im.name + " is empty: no entries were imported."});
    return;
  }
  if (too_large) {
    closing_message(app, {"The text file " + im.name + " is larger than the text of any",
                          "video file: no entries were imported."});
    return;
  }
  if (end != End::kWhole) reload_tables(app);
  if (app.file.selected()) store::reopen_set(app);
  show_end(app, im, end);
}

}  // namespace maint
