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
// A file for other programs, never one of the video file's own (a text file, an export): the
// bytes go into a new file beside it, which takes its name when it is closed. A link standing
// under the name is replaced then, never followed, and the old file stays whole until then.
inline constexpr int kModeReplace = 3;
inline constexpr int kAccessRead = 0;
inline constexpr int kAccessReadWrite = 2;

class Files {
 public:
  virtual ~Files() = default;
  // Opens or creates a file; on success handle is above 4.
  virtual int open(std::string_view dos_name, int mode, int access, int& handle) = 0;
  // Closes the file and makes what was written durable.
  virtual int close(int handle) = 0;
  // Makes what was written to the file so far durable, as closing it would, and keeps it open:
  // a long operation's checkpoint. A disk that nothing outlives (one in memory) has nothing to
  // make durable.
  virtual int sync(int handle) {
    (void)handle;
    return 0;
  }
  // Closes a file given up half written: a file for other programs (kModeReplace) never takes
  // its name, so that what stood there stays as it was; any other file is closed as by close.
  virtual int discard(int handle) { return close(handle); }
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

  // One writer per video file: an exclusive lock, held through the file dos_name (made when it
  // is missing, removed when the lock is given up). 0 when taken, lock_handle giving it up
  // again; status::kLockViolation when another program holds it, holder its process id (0 when
  // not known); any other status when this disk keeps no locks or the lock file cannot be made.
  // The system gives a lock up with the process, however the process ends. A disk that no
  // other program can see (one in memory) is this program's alone: every lock is taken.
  virtual int lock(std::string_view dos_name, int& lock_handle, int& holder) {
    (void)dos_name;
    lock_handle = 0;
    holder = 0;
    return 0;
  }
  virtual void unlock(int lock_handle) { (void)lock_handle; }
  // The process holding the lock of lock(), without taking it: holder 0 when none does.
  virtual int lock_holder(std::string_view dos_name, int& holder) {
    (void)dos_name;
    holder = 0;
    return 0;
  }
  // The path on the real disk that a DOS name stands for, by which two names are found to be
  // one file; a disk with no other names gives the DOS name.
  virtual int real_path(std::string_view dos_name, std::string& path) {
    path = std::string(dos_name);
    return 0;
  }
};

}  // namespace platform
