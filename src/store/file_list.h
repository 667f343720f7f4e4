#pragma once
// Listing the files of a kind on a disk and letting the user pick one from a grid.

#include <string>
#include <vector>

struct App;

namespace store {

inline constexpr int kFileListNames = 50;  // names a listing keeps

struct NameList {
  std::vector<std::string> names;  // without their endings, at most kFileListNames
  int status = 0;                  // of the last find: 274 when the listing simply ended
};

NameList list_names(App& app, const std::string& prefix, const std::string& extension);

// The grid of names, four to a row from row 5; returns the picked name's number (1..n) or 0
// for Esc.
int grid_picker(App& app, const std::vector<std::string>& names, const std::string& title);

// Lists the names with the file-list extension and lets the user pick one; an empty name when
// nothing was picked (Esc, or no files on the disk).
std::string pick_file(App& app, const std::string& prefix);

}  // namespace store
