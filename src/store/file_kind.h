#pragma once
// A kind of file the user picks or names on a disk: the word the questions call it by ("video",
// "Text") and the ending of the names that are listed for it.

#include <string_view>

namespace store {

struct FileKind {
  std::string_view word;
  std::string_view list_extension;  // ".VNA", ".TXT" ...
};

// Video files, listed by their name files.
inline constexpr FileKind kVideoFiles{"video", ".VNA"};

}  // namespace store
