#pragma once
// `zornix import --csv`: the rows of a table of comma-separated values in UTF-8, as the CSV
// export writes them or another program does, added as new entries to the selected video file.
//
// The first record is the header: it names the columns (maint/entry_columns.h, matched without
// regard to case), in any order; a column it does not name stays empty in every entry (Hot List
// "N"), a column of another name is told and left out, and the Entry Number column is passed
// over: new entries are numbered as additions are. Every value is checked as the entry form
// checks what is typed; a row with a value the form would refuse, a character code page 437
// cannot hold, broken quoting or another number of values than the header is told, with its
// line and column, and skipped whole. The others are written and linked as the add loop writes
// and links its entries, in batches.

#include <functional>
#include <ostream>
#include <string_view>

struct App;

namespace maint {

struct ImportReport {
  int imported = 0;          // entries written and linked
  int refused = 0;           // rows told and skipped
  bool stopped = false;      // the import could not begin or go on to the end (told)
  int rows = 0;              // the data rows done with, those left out first among them
  bool interrupted = false;  // asked to stop: the rows after `rows` were not looked at
};

// How much of the table is imported.
struct ImportRun {
  int skip = 0;  // the data rows left out first, done with by an import stopped before
  // Asked before each row: true stops the import there, with every entry written linked.
  std::function<bool()> stop;
};

// Imports the CSV text into the video file that `select` selects, with its files open, once the
// header has been read and can be used (so that a text that cannot be imported makes no video
// file); false from it stops the import. Tells on err, one line each.
ImportReport import_csv(App& app, std::string_view csv, std::ostream& err,
                        const std::function<bool(App&)>& select, const ImportRun& run = {});

}  // namespace maint
