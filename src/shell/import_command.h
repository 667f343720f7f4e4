#pragma once
// `zornix import --csv FILE PATH/NAME`: the rows of another program's table (or of an export)
// added as new entries of a video file (maint/csv_import.h).

#include <ostream>
#include <string>

namespace shell {

// Adds the rows of the CSV file to the video file, which is made (every index ON) when it is
// not there, and says on out how many were imported; what went wrong is told on err. 0 when
// every row was imported, 1 when rows were refused and skipped, 2 when the import could not
// begin (a file that cannot be read or made, a header without the columns' names, a video file
// with faults) or stopped on the way (what was imported before it stays).
int import_command(const std::string& csv_file, const std::string& path, std::ostream& out,
                   std::ostream& err);

}  // namespace shell
