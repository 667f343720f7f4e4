#pragma once
// `zornix export --json`: every entry in use as one JSON object, in an array, one object a line.
// Each object has the columns of maint/entry_columns.h as its names: the entry number a number,
// Video and Hot List true or false (Video null when it was left open), every other value a
// string.

#include <ostream>
#include <vector>

#include "app/tables.h"
#include "store/video_file_bytes.h"

namespace maint {

// Writes the array to out, or one of the entries of `only` in its order; false when something had
// to be told on err (see maint/exported_entries.h).
bool export_json(const app::Tables& tables, const store::VideoFileBytes& files, std::ostream& out,
                 std::ostream& err, const std::vector<int>* only = nullptr);

}  // namespace maint
