#pragma once
// `zornix import --csv`: the rows of a table of comma-separated values in UTF-8, as the CSV
// export writes them or another program does, added as new entries to the selected video file.
//
// The first record is the header: it names the columns (maint/entry_columns.h, matched without
// regard to case), in any order, by our names, by those of the exports of a film site and a
// diary site, or by the names the caller maps onto ours; a column it does not name stays empty
// in every entry (Hot List "N"), columns of other names are told once and left out, and the
// Entry Number column is passed over: new entries are numbered as additions are. Every value
// is checked as the entry form checks what is typed. Text longer than its field is cut to it,
// and a character code page 437 cannot hold written as the nearest it holds, each change told
// with its line and column and the text kept; a strict import refuses those values instead. A
// row with a value the form would refuse, broken quoting or another number of values than the
// header is told, with its line and column, and skipped whole; a row of a series or an episode
// is passed over. The others are added one after another as Merge adds its entries, each
// written and linked before the next, the video file's files open for the whole import and
// synced at the bounded interval of maint/sync_plan.h and at the end.
//
// Before each entry the import notes on the disk where it is (maint/import_note.h); one that
// ends before the end of its table leaves the note, so that the next import of the same table
// finds how many of its rows are in the file and goes on only with --skip.

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "maint/entry_columns.h"

namespace search {
struct Program;
}

namespace maint {

struct ImportReport {
  int imported = 0;       // entries written and linked
  int refused = 0;        // rows told and skipped
  int cut = 0;            // values cut to their fields
  int replaced = 0;       // values with characters written as the nearest code page 437 holds
  int already_there = 0;  // rows passed over by `new_only`
  int series = 0;         // rows of series and episodes passed over
  bool stopped = false;   // the import could not begin or go on to the end (told)
  // The data rows done with, those left out first among them; interrupted: asked to stop, and
  // the rows after those were not looked at.
  int rows = 0;
  bool interrupted = false;
  // The rows of this table that an import stopped before left in the file; -1 when no import
  // of it stopped there. Without --skip nothing is imported then (stopped).
  int rows_in = -1;
};

// Another program's name for one of our columns.
struct ColumnName {
  std::string theirs;
  const Column* ours = nullptr;
};

struct ImportOptions {
  bool strict = false;    // refuse the values that would have to be cut or changed to fit
  bool new_only = false;  // pass over a row whose Title and Year an entry of the file has
  std::vector<ColumnName> column_names;  // before the names the import knows itself
  // The data rows left out first: those an import stopped before was done with. Given, it goes
  // on after an import of the same table that stopped.
  std::optional<int> skip;
  // Asked before each row: true stops the import there, with every entry written linked.
  std::function<bool()> stop;
};

// Imports the CSV text into the video file that `select` selects, with its files open, once the
// header has been read and can be used (so that a text that cannot be imported makes no video
// file); false from it stops the import. Tells on err, one line each. The files stay open.
//
// With `new_only` a row goes in only when no entry already there, nor one the import added,
// has its title (compared by the title key, through the Title index) and its year.
ImportReport import_csv(search::Program& app, std::string_view csv, std::ostream& err,
                        const std::function<bool(search::Program&)>& select,
                        const ImportOptions& options = {});

}  // namespace maint
