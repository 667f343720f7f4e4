#pragma once
// `zornix export --csv`: every entry in use as one record of comma-separated values in UTF-8,
// after a header record of the column names (maint/entry_columns.h). Video and Hot List are
// "true" or "false" (Video empty when it was left open).

#include <ostream>
#include <vector>

#include "app/tables.h"
#include "store/video_file_bytes.h"

namespace maint {

// Writes the records to out, or those of the entries of `only` in its order; false when something
// had to be told on err (see maint/exported_entries.h).
bool export_csv(const app::Tables& tables, const store::VideoFileBytes& files, std::ostream& out,
                std::ostream& err, const std::vector<int>* only = nullptr);

}  // namespace maint
