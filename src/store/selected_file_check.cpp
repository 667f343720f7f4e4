/*
 * Gathers the bytes of the selected video file's name, entry, pointer and available-entries files
 * and hands them, with the program's tables, to check_video_file. The name file is opened and
 * closed here; the other three are read through the handles kept in app.file, so the set must be
 * open. The files are read in that order, and the first step given up ends the check without a
 * report.
 */
#include "store/selected_file_check.h"

#include <algorithm>
#include <string>

#include "app/app.h"
#include "platform/files.h"
#include "store/file_access.h"
#include "store/file_set.h"
#include "store/free_entries.h"
#include "store/name_file.h"
#include "store/pointer_file.h"
#include "store/video_file_bytes.h"

namespace store {
namespace {

int read_name_file_bytes(App& app, std::string& bytes) {
  const std::string name = entry_file_path(app.file);
  int handle = kClosed;
  int st = with_retry(app, "open", name, [&] {
    return open_file(app, name_file_path(app.file), platform::kModeOpen, platform::kAccessRead,
                     handle);
  });
  if (st != 0) return st;
  st = with_retry(app, "read", name,
                  [&] { return read_at(app, handle, 0, kNameFileReadSize, bytes); });
  // The close is tried even after a failed read, and the read's status then outranks its own.
  const int closed = with_retry(app, "close", name, [&] { return close_file(app, handle); });
  return st != 0 ? st : closed;
}

int read_entry_file_bytes(App& app, std::string& bytes) {
  const VideoFile& f = app.file;
  std::int64_t length = 0;
  // The size is taken inside the retried step, so a retry measures the file again.
  return with_retry(app, "read", entry_file_path(f), [&] {
    int st = file_size(app, f.entry_handle, length);
    if (st != 0) return st;
    // A negative length counts as 0, and a file longer than kEntryFileReadLimit is read only up to
    // that limit.
    const auto count = std::min<std::int64_t>(std::max<std::int64_t>(length, 0),
                                              static_cast<std::int64_t>(kEntryFileReadLimit));
    return read_at(app, f.entry_handle, 0, static_cast<std::size_t>(count), bytes);
  });
}

}  // namespace

std::optional<CheckReport> check_selected_file(App& app) {
  const VideoFile& f = app.file;
  VideoFileBytes bytes;
  if (read_name_file_bytes(app, bytes.name_file) != 0 ||
      read_entry_file_bytes(app, bytes.entry_file) != 0 ||
      with_retry(app, "read", pointer_file_path(f),
                 [&] {
                   return read_at(app, f.pointer_handle, 0, kPointerBytes, bytes.pointer_file);
                 }) != 0 ||
      with_retry(app, "read", available_file_path(f), [&] {
        return read_at(app, f.available_handle, 0, kFreeListBytes, bytes.available_file);
      }) != 0)
    return std::nullopt;
  return check_video_file(app.tables, bytes);
}

}  // namespace store
