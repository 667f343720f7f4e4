#pragma once
// `zornix import --csv FILE PATH/NAME [--skip N]`: the rows of another program's table (or of
// an export) added as new entries of a video file (maint/csv_import.h), the first N data rows
// left out.

#include <ostream>
#include <string>

namespace shell {

// Adds the rows of the CSV file to the video file, which is made (every index ON) when it is
// not there, and says on out how many were imported; what went wrong is told on err. 0 when
// every row was imported, 1 when rows were refused and skipped, 2 when the import could not
// begin (a file that cannot be read or made, a header without the columns' names, a video file
// with faults, one another program writes, an input larger than any table) or stopped on the
// way (what was imported before it stays). SIGTERM, SIGHUP or SIGINT end it after the row in
// hand, with every entry written linked: the summary then names the command that imports the
// rest, and the status is 128 + the signal.
int import_command(const std::string& csv_file, const std::string& path, int skip,
                   std::ostream& out, std::ostream& err);

}  // namespace shell
