#pragma once
// The entries an export for other programs writes, from the bytes of a video file read without
// changing it (store/video_file_bytes.h): the records 1 to the highest entry number that are in
// use, in entry-number order, each as the values of its columns (maint/entry_columns.h).
//
// The files are not trusted. A record that is not an entry record (its first byte no status
// digit, or cut short by the end of the entry file) is told and left out, as are the numbers up
// to the highest that the entry file does not reach; a highest entry number that cannot be read
// or lies outside 0 to 32767 is told and the records the entry file holds are taken instead. A
// value that is not one the entry form gives its field is told and exported as it stands.

#include <array>
#include <functional>
#include <ostream>
#include <vector>

#include "app/tables.h"
#include "maint/entry_columns.h"
#include "store/video_file_bytes.h"

namespace maint {

using ExportedEntry = std::array<ColumnValue, kColumnCount>;

// The numbers of the entries in use, in entry-number order; what is wrong is told on `err`, one
// line each, and makes `clean` false.
std::vector<int> entries_in_use(const store::VideoFileBytes& files, std::ostream& err, bool& clean);

// Calls `each` for every entry exported: the entries in use, or those of `only` (entries in use,
// as entries_in_use or a walk of an index gives them) in its order. Tells what is wrong on
// `err`, one line each, and returns true when nothing was.
bool for_each_exported_entry(const app::Tables& tables, const store::VideoFileBytes& files,
                             std::ostream& err,
                             const std::function<void(const ExportedEntry&)>& each,
                             const std::vector<int>* only = nullptr);

}  // namespace maint
