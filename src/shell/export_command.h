#pragma once
// `zornix export --csv|--json PATH/NAME [-o FILE]`: the entries of a video file for other
// programs (maint/csv_export.h, maint/json_export.h). The video file is only read.

#include <ostream>
#include <string>

namespace shell {

enum class ExportFormat { kCsv, kJson };

// Writes the entries in use to `output` (a file, replaced; never one of the video file's own)
// or, when it is empty, to out. What went wrong is told on err. 0 when every entry went out as
// it is stored, 1 when damaged records were left out or odd values exported as they stand, 2
// when the video file cannot be read or the output cannot be written.
int export_command(ExportFormat format, const std::string& path, const std::string& output,
                   std::ostream& out, std::ostream& err);

}  // namespace shell
