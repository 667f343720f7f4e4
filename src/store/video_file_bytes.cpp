/*
 * Reads the four files one after the other, each opened, measured, read from its start up to its
 * limit and closed, and stops at the first that fails.
 */
#include "store/video_file_bytes.h"

#include <algorithm>
#include <cstdint>

#include "store/free_entries.h"
#include "store/name_file.h"
#include "store/pointer_file.h"

namespace store {
namespace {

// Reads at most `limit` bytes of the file from its start; the status of the first step that
// failed.
int read_start(platform::Files& files, const std::string& name, std::size_t limit,
               std::string& out) {
  int handle = 0;
  int st = files.open(name, platform::kModeOpen, platform::kAccessRead, handle);
  if (st != 0) return st;
  std::int64_t length = 0;
  st = files.size(handle, length);
  if (st == 0) {
    // A negative size counts as 0, and the limit caps the buffer before anything is read.
    out.resize(std::min(limit, static_cast<std::size_t>(std::max<std::int64_t>(length, 0))));
    std::size_t got = 0;
    st = files.read(handle, 0, out.size(), out.data(), got);
    // A read may give fewer bytes than asked; the unused tail is cut off.
    out.resize(got);
  }
  // The file is closed after a failure too, and the earlier status wins over that of closing.
  int closed = files.close(handle);
  return st != 0 ? st : closed;
}

}  // namespace

ReadFailure read_video_file_bytes(platform::Files& files, std::string_view entry_file,
                                  VideoFileBytes& out) {
  const std::string stem(entry_file);
  const struct {
    std::string name;
    std::size_t limit;
    std::string* bytes;
  } parts[] = {
      {stem + "NA", kNameFileReadSize, &out.name_file},
      {stem, kEntryFileReadLimit, &out.entry_file},
      {stem + "PO", kPointerBytes, &out.pointer_file},
      {stem + "AV", kFreeListBytes, &out.available_file},
  };
  for (const auto& part : parts) {
    // Files read before the failure keep their bytes in out.
    if (int st = read_start(files, part.name, part.limit, *part.bytes); st != 0)
      return ReadFailure{st, part.name};
  }
  return {};
}

}  // namespace store
