#pragma once
// Whether two paths name one file, for refusing to write a file for other programs over one of
// the video file's own.

#include <string>

namespace platform {

// True when a and b are the same file through any link, hard or symbolic, or carry the same
// name in one folder without regard to case: the program matches names that way, so it would
// take the one for the other.
bool same_file(const std::string& a, const std::string& b);

}  // namespace platform
