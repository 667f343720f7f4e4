#pragma once
// `zornix find [--csv|--json] PATH/NAME TERM...`: the entries of a video file that hold every
// term, found as one Select line of the free-form search finds them (the terms joined by "+"),
// in the order of the Title index. The video file is only read.

#include <ostream>
#include <string>
#include <vector>

namespace shell {

enum class FindOutput { kList, kCsv, kJson };

// Writes one list line per entry found (the List view's Title layout, in UTF-8), or the entries
// found as the CSV or JSON export writes them, to out. A file whose Title index cannot give the
// order (a damaged file) is searched in entry-number order, its damaged records told on err as
// the export tells them. 0 when something was found, 1 when nothing was, 2 when the video file
// cannot be read or the output cannot be written.
int find_command(FindOutput output, const std::string& path, const std::vector<std::string>& terms,
                 std::ostream& out, std::ostream& err);

}  // namespace shell
