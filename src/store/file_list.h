#pragma once
// Listing the files of a kind on a disk and letting the user pick one from a grid.

#include <string>
#include <string_view>
#include <vector>

#include "store/file_kind.h"

namespace store {

struct Program;

inline constexpr int kFileListNames = 50;  // names a listing keeps

struct NameList {
  std::vector<std::string> names;  // without their endings, at most kFileListNames
  int status = 0;                  // of the last find: 274 when the listing simply ended
};

NameList list_names(Program& app, const std::string& prefix, std::string_view extension);

// The grid of names, four to a row from row 5; returns the picked name's number (1..n) or 0
// for Esc.
int grid_picker(Program& app, const std::vector<std::string>& names, const std::string& title);

// Lists the names of the kind and lets the user pick one; an empty name when nothing was picked
// (Esc, or no files on the disk).
std::string pick_file(Program& app, const std::string& prefix, const FileKind& kind);

}  // namespace store
