#pragma once
// `zornix import --csv FILE PATH/NAME [--strict] [--new-only] [--column THEIRS=OURS]...
// [--skip N]`: the rows of another program's table (or of an export) added as new entries of a
// video file (maint/csv_import.h), the first N rows left out.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace shell {

struct ImportOperands {
  std::string csv_file;
  std::string path;
  bool strict = false;               // refuse values that would be cut or changed to fit
  bool new_only = false;             // only rows whose Title and Year no entry has
  std::vector<std::string> columns;  // "THEIRS=OURS", as given
  std::optional<int> skip;           // rows left out first
};

// Reads the operands after `import`, the options in any place; false when they are not those of
// an import.
bool read_import_operands(const std::vector<std::string>& operands, ImportOperands& out);

// Adds the rows of the CSV file to the video file, which is made (every index ON) when it is
// not there, and says on out how many were imported and what else became of the rows; what
// went wrong, and each value cut or changed to fit, is told on err. 0 when no row was refused,
// 1 when rows were refused and skipped, 2 when the import could not begin (a file that cannot
// be read or made, a header without the columns' names, a column mapped onto none of ours, a
// video file with faults or one another program writes, an input larger than any table) or
// stopped on the way (what was imported before it stays). SIGTERM, SIGHUP or SIGINT end it
// after the row in hand, with every entry written linked: the summary then names the command
// that imports the rest, and the status is 128 + the signal.
int import_command(const ImportOperands& operands, std::ostream& out, std::ostream& err);

}  // namespace shell
