#pragma once
// The disk as the program knows it: DOS names ("A:\FILMS\FILMS.V", "TU1.V0"), small integer
// handles and status numbers (platform/status.h) instead of exceptions. Handles 0..4 are the
// standard devices and never belong to a file.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

inline constexpr int kModeCreate = 1;  // a new empty file (an existing one is emptied)
inline constexpr int kModeOpen = 2;    // an existing file
inline constexpr int kAccessRead = 0;
inline constexpr int kAccessReadWrite = 2;

class Files {
 public:
  virtual ~Files() = default;
  // Opens or creates a file; on success handle is above 4.
  virtual int open(std::string_view dos_name, int mode, int access, int& handle) = 0;
  // Closes the file and makes what was written durable.
  virtual int close(int handle) = 0;
  // Reads up to count bytes at offset; reading past the end is not an error, got is smaller.
  virtual int read(int handle, std::int64_t offset, std::size_t count, char* buffer,
                   std::size_t& got) = 0;
  virtual int write(int handle, std::int64_t offset, std::string_view bytes,
                    std::size_t& written) = 0;
  virtual int size(int handle, std::int64_t& length) = 0;
  // Cuts the file back to length bytes (no longer than it is).
  virtual int resize(int handle, std::int64_t length) = 0;
  // Gives the file `from` the name `to` in one step, replacing a file of that name; the two are
  // in the same folder.
  virtual int rename(std::string_view from, std::string_view to) = 0;
  // Listing of the names matching a pattern with wild cards ("A:\FILMS\*.VNA"), sorted, 8.3
  // names only, given as "NAME.EXT". Status kNoMoreFiles when there are no more.
  virtual int find_first(std::string_view pattern, int attributes, std::string& name) = 0;
  virtual int find_next(std::string& name) = 0;
};

}  // namespace platform
