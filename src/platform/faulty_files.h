#pragma once
// Fault injection over any Files, for tests: the Nth operation of a kind from now fails with a
// chosen status (the operation is not passed on, so nothing of it happens), a drive can be made
// not ready, the program can be stopped dead before an operation as a kill -9 would stop it, and
// every operation is counted, so that a test can make each operation of a program operation fail
// in turn. A disk can be made to fill up: no file grows past a size, a write that would take it
// further writes what fits and fails as a full disk does. With nothing set it passes
// everything through unchanged. Cutting a file back and renaming one count as writes.

#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/files.h"

namespace platform {

class FaultyFiles : public Files {
 public:
  enum Operation { kOpen, kClose, kRead, kWrite, kSize, kFind, kSync, kOperationCount };

  // Thrown instead of the operation a kill was set for; nothing of that operation happens.
  struct Killed : std::runtime_error {
    Killed(Operation o, int h, std::int64_t at, std::size_t n)
        : std::runtime_error("killed before a file operation"),
          op(o),
          handle(h),
          offset(at),
          length(n) {}
    Operation op;
    int handle;
    std::int64_t offset;  // of a read or write
    std::size_t length;   // bytes a write would have written, or a read asked for
  };

  explicit FaultyFiles(Files& inner) : inner_(inner) {}

  // The nth operation of that kind from now (1 = the next one) fails with status.
  void fail(Operation op, int nth, int status);
  // Every operation of that kind fails with status until clear().
  void fail_always(Operation op, int status);
  // Files on the drive (letter as in "A:") answer 2, drive not ready, until it is ready again.
  void set_drive_ready(char letter, bool ready);
  // The nth operation of that kind from now throws Killed instead of happening.
  void kill_before(Operation op, int nth);
  // From now on no file grows past this many bytes (negative: no limit); one that is longer
  // already can be written within its length.
  void refuse_writes_past(std::int64_t size) { most_bytes_ = size; }
  // Every lock from now is answered with status instead of being taken: kLockViolation plays
  // another program, holder, that holds the lock (lock_holder says so too); another status
  // plays a disk that keeps no locks. 0 passes locks on again, as clear() does.
  void answer_locks(int status, int holder = 0);
  // Forgets every fault and kill set (the counts go on).
  void clear();
  // Operations of that kind passed on or failed since the start (find first and next are kFind).
  int count(Operation op) const { return counts_[op]; }
  // Told of every write that was passed on and done: handle, offset and the bytes.
  std::function<void(int handle, std::int64_t offset, std::string_view bytes)> on_written;

  int open(std::string_view dos_name, int mode, int access, int& handle) override;
  int close(int handle) override;
  int sync(int handle) override;
  int discard(int handle) override;
  int read(int handle, std::int64_t offset, std::size_t count, char* buffer,
           std::size_t& got) override;
  int write(int handle, std::int64_t offset, std::string_view bytes, std::size_t& written) override;
  int size(int handle, std::int64_t& length) override;
  int resize(int handle, std::int64_t length) override;
  int rename(std::string_view from, std::string_view to) override;
  int find_first(std::string_view pattern, int attributes, std::string& name) override;
  int find_next(std::string& name) override;
  int lock(std::string_view dos_name, int& lock_handle, int& holder) override;
  void unlock(int lock_handle) override { inner_.unlock(lock_handle); }
  int lock_holder(std::string_view dos_name, int& holder) override;
  int real_path(std::string_view dos_name, std::string& path) override {
    return inner_.real_path(dos_name, path);
  }

 private:
  struct Fault {
    Operation op;
    int at;      // the count at which it strikes
    int status;  // kKill: throws Killed
  };
  static constexpr int kKill = -1;
  // Counts the operation and gives the status it must fail with, or 0; throws Killed where a
  // kill was set.
  int strike(Operation op, char drive, int handle = 0, std::int64_t offset = 0,
             std::size_t length = 0);
  char drive_of(int handle) const;

  Files& inner_;
  std::array<int, kOperationCount> counts_{};
  std::array<int, kOperationCount> always_{};
  std::vector<Fault> faults_;
  std::set<char> not_ready_;
  std::vector<std::pair<int, char>> drives_;  // handle, drive letter of the name it was opened by
  char find_drive_ = 0;
  std::int64_t most_bytes_ = -1;
  int lock_answer_ = 0;
  int lock_holder_ = 0;
};

}  // namespace platform
