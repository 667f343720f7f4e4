/*
 * Gathers the bytes of the selected file's four parts and hands them to the checker, which fills
 * the report. Three parts are read from the disk through handles already open, the name file comes
 * from what the program holds. A read given up ends the look before the checker runs, so the
 * report then stays as the caller passed it.
 */
#include "maint/fix_check.h"

#include <algorithm>
#include <string>

#include "search/program.h"
#include "store/file_access.h"
#include "store/file_set.h"
#include "store/free_entries.h"
#include "store/name_file.h"
#include "store/pointer_file.h"
#include "store/video_file_bytes.h"

namespace maint {
namespace {

// The start of an open file, no further than the checker ever looks.
bool read_start(search::Program& app, int handle, const std::string& name, std::size_t limit,
                std::string& bytes) {
  std::int64_t length = 0;
  if (store::with_retry(app, "read", name, [&] { return store::file_size(app, handle, length); }) !=
      0)
    return false;
  // A file shorter than its limit is read to its end and reaches the checker short, a longer one
  // only up to the limit.
  const std::size_t count = std::min(static_cast<std::size_t>(length), limit);
  return store::with_retry(app, "read", name,
                           [&] { return store::read_at(app, handle, 0, count, bytes); }) == 0;
}

}  // namespace

bool check_selected_file(search::Program& app, store::CheckReport& report) {
  const store::VideoFile& f = app.file;
  store::VideoFileBytes bytes;
  bytes.name_file = store::name_file_bytes(f);
  const struct {
    int handle;
    std::string name;
    std::size_t limit;
    std::string* bytes;
  } files[] = {
      {f.entry_handle, store::entry_file_path(f), store::kEntryFileReadLimit, &bytes.entry_file},
      {f.pointer_handle, f.prefix + f.pointer_file_name, store::kPointerBytes, &bytes.pointer_file},
      {f.available_handle, f.prefix + f.available_file_name, store::kFreeListBytes,
       &bytes.available_file},
  };
  for (const auto& file : files)
    if (!read_start(app, file.handle, file.name, file.limit, *file.bytes)) return false;
  report = store::check_video_file(app.tables, bytes);
  return true;
}

}  // namespace maint
