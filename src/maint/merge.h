#pragma once
// Merge: every entry in use of another video file, the source, added to the open one, each with
// the number an entry added by hand would get, in the source's entry-number order. The source
// is only read (its entry file and its pointer file, opened for reading), and a file is never
// merged into itself: the names are compared without regard to case or directory.

#include <string>

namespace search {
struct Program;
}

namespace maint {

void merge_video_file(search::Program& app);

// Whether two file names (with or without ending) name the same video file.
bool same_video_file(const std::string& a, const std::string& b);

}  // namespace maint
