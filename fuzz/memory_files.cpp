/*
 * Serves the program's file calls from a map of names to byte strings. open() gives out a handle
 * for a place in the table of open files, and the calls that take a handle turn it back into a
 * file through file_of(). A handle keeps a name, not the bytes or a position, so callers pass the
 * offset each time and two handles on one name see each other's writes.
 */
#include "memory_files.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/status.h"

namespace fuzz {
namespace {

constexpr int kFirstHandle = 5;

std::string key_of(std::string_view name) {
  std::string key(name);
  for (char& c : key)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return key;
}

}  // namespace

void MemoryFiles::put(std::string_view name, std::string bytes) {
  files_[key_of(name)] = std::move(bytes);
}

void MemoryFiles::remove(std::string_view name) {
  files_.erase(key_of(name));
}

const std::string& MemoryFiles::bytes(std::string_view name) const {
  static const std::string kNone;
  auto it = files_.find(key_of(name));
  return it == files_.end() ? kNone : it->second;
}

bool MemoryFiles::has(std::string_view name) const {
  return files_.count(key_of(name)) != 0;
}

// Null for a handle never given out, already closed, or opened without write access when writing
// is asked. The lookup makes an empty file if the name has left the map since the opening.
std::string* MemoryFiles::file_of(int handle, bool for_writing) {
  std::size_t i = static_cast<std::size_t>(handle - kFirstHandle);
  if (handle < kFirstHandle || i >= open_.size() || open_[i].name.empty()) return nullptr;
  if (for_writing && !open_[i].writable) return nullptr;
  return &files_[open_[i].name];
}

int MemoryFiles::open(std::string_view dos_name, int mode, int access, int& handle) {
  std::string key = key_of(dos_name);
  if (mode == platform::kModeCreate) {
    files_[key].clear();
  } else if (mode != platform::kModeOpen) {
    return status::kBadMode;
  } else if (!files_.count(key)) {
    return status::kFileNotFound;
  }
  // The first closed place is used again before the table grows: with 5, 6 and 7 given out and 6
  // closed, the next opening gets 6.
  auto free =
      std::find_if(open_.begin(), open_.end(), [](const OpenFile& f) { return f.name.empty(); });
  if (free == open_.end()) free = open_.insert(open_.end(), OpenFile{});
  *free = OpenFile{key, mode == platform::kModeCreate || access == platform::kAccessReadWrite};
  handle = kFirstHandle + static_cast<int>(free - open_.begin());
  return 0;
}

int MemoryFiles::close(int handle) {
  if (!file_of(handle, false)) return status::kInvalidHandle;
  open_[static_cast<std::size_t>(handle - kFirstHandle)].name.clear();
  return 0;
}

int MemoryFiles::read(int handle, std::int64_t offset, std::size_t count, char* buffer,
                      std::size_t& got) {
  got = 0;
  const std::string* file = file_of(handle, false);
  if (!file) return status::kInvalidHandle;
  if (offset < 0) return status::kGeneralFailure;
  // Reading at or past the end succeeds with nothing got; 5 bytes asked at offset 8 of a 10-byte
  // file give 2.
  if (static_cast<std::uint64_t>(offset) >= file->size()) return 0;
  got = std::min(count, file->size() - static_cast<std::size_t>(offset));
  std::copy_n(file->data() + offset, got, buffer);
  return 0;
}

int MemoryFiles::write(int handle, std::int64_t offset, std::string_view bytes,
                       std::size_t& written) {
  written = 0;
  std::string* file = file_of(handle, true);
  if (!file) return status::kInvalidHandle;
  if (offset < 0) return status::kGeneralFailure;
  const std::int64_t end = offset + static_cast<std::int64_t>(bytes.size());
  if (end > kMostBytes) {
    std::fprintf(stderr, "a write ends at byte %lld, past what any file of the program holds\n",
                 static_cast<long long>(end));
    std::abort();
  }
  // A gap before the offset is filled with zeros: 2 bytes written at offset 10 of a 4-byte file
  // make it 12 long.
  if (static_cast<std::size_t>(end) > file->size())
    file->resize(static_cast<std::size_t>(end), '\0');
  std::copy(bytes.begin(), bytes.end(), file->begin() + offset);
  written = bytes.size();
  return 0;
}

int MemoryFiles::size(int handle, std::int64_t& length) {
  const std::string* file = file_of(handle, false);
  if (!file) return status::kInvalidHandle;
  length = static_cast<std::int64_t>(file->size());
  return 0;
}

int MemoryFiles::resize(int handle, std::int64_t length) {
  std::string* file = file_of(handle, true);
  if (!file) return status::kInvalidHandle;
  if (length < 0) return status::kGeneralFailure;
  // Only cuts: a length beyond the end succeeds and leaves the file as it is.
  if (static_cast<std::size_t>(length) < file->size())
    file->resize(static_cast<std::size_t>(length));
  return 0;
}

int MemoryFiles::rename(std::string_view from, std::string_view to) {
  auto old = files_.find(key_of(from));
  if (old == files_.end()) return status::kFileNotFound;
  // The old name is erased before the new one is stored, so renaming a file to its own name keeps
  // its bytes. A file already under the new name is replaced.
  std::string bytes = std::move(old->second);
  files_.erase(old);
  files_[key_of(to)] = std::move(bytes);
  return 0;
}

// The harnesses open their files by name; a listing is never asked for.
int MemoryFiles::find_first(std::string_view, int, std::string&) {
  return status::kNoMoreFiles;
}

int MemoryFiles::find_next(std::string&) {
  return status::kNoMoreFiles;
}

}  // namespace fuzz
