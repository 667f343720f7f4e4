#pragma once
// The biography pointer file made from a biography file, so that users can write their own
// biographies: the number of biographies, the byte position and name of each header line ("\"
// and the name), and the position just past the last biography, each line ended by CR LF.
// Standard library only: the program's tool and its tests share it.

#include <cstddef>
#include <string>
#include <string_view>

namespace info {

// What the program reads of a pointer file and how many names its table holds.
inline constexpr std::size_t kPointerFileBytes = 6144;
inline constexpr std::size_t kMaxBiographyNames = 200;
// The table keeps positions as single-precision numbers: exact only below this.
inline constexpr std::size_t kMaxBiographyFileBytes = std::size_t{1} << 24;

struct BioPointers {
  std::string bytes;  // the pointer file; empty when refused
  int count = 0;      // biographies found
  std::string error;  // why it was refused; empty when done
};

// Header lines are the lines that begin with "\" followed by a name; a lone "\" names nobody
// and stays a hidden line of the biography before it. Lines may end in CR LF or in LF alone:
// positions are the real byte positions either way.
BioPointers make_bio_pointers(std::string_view biography_file);

}  // namespace info
