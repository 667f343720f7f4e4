/*
 * Builds the header record from kColumns, then one record per entry that for_each_exported_entry
 * hands over, all in one buffer.
 */
#include "maint/csv_export.h"

#include "maint/csv_table.h"
#include "maint/export_buffer.h"
#include "maint/exported_entries.h"

namespace maint {

bool export_csv(const app::Tables& tables, const store::VideoFileBytes& files, std::ostream& out,
                std::ostream& err, const std::vector<int>* only) {
  ExportBuffer buffer(out);
  // Must stay a reference: the lambda appends through it to the buffer's own text.
  std::string& text = buffer.text();
  for (int c = 0; c < kColumnCount; ++c) {
    if (c) text += ',';
    append_csv_value(text, kColumns[c].name);
  }
  text += kCsvRecordEnd;
  return for_each_exported_entry(
      tables, files, err,
      [&](const ExportedEntry& entry) {
        for (int c = 0; c < kColumnCount; ++c) {
          if (c) text += ',';
          // The same index c as in the header keeps values under their names.
          append_csv_value(text, entry[c].text);
        }
        text += kCsvRecordEnd;
        buffer.maybe_flush();
      },
      only);
}

}  // namespace maint
