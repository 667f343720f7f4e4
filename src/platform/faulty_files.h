#pragma once
// Fault injection over any Files, for tests: the Nth operation of a kind from now fails with a
// chosen status (the operation is not passed on, so nothing of it happens), a drive can be made
// not ready, and every operation is counted, so that a test can make each write of a program
// operation fail in turn. With nothing set it passes everything through unchanged.

#include <array>
#include <set>
#include <string>
#include <vector>

#include "platform/files.h"

namespace platform {

class FaultyFiles : public Files {
 public:
  enum Operation { kOpen, kClose, kRead, kWrite, kSize, kFind, kOperationCount };

  explicit FaultyFiles(Files& inner) : inner_(inner) {}

  // The nth operation of that kind from now (1 = the next one) fails with status.
  void fail(Operation op, int nth, int status);
  // Every operation of that kind fails with status until clear().
  void fail_always(Operation op, int status);
  // Files on the drive (letter as in "A:") answer 2, drive not ready, until it is ready again.
  void set_drive_ready(char letter, bool ready);
  // Forgets every fault set (the counts go on).
  void clear();
  // Operations of that kind passed on or failed since the start (find first and next are kFind).
  int count(Operation op) const { return counts_[op]; }

  int open(std::string_view dos_name, int mode, int access, int& handle) override;
  int close(int handle) override;
  int read(int handle, std::int64_t offset, std::size_t count, char* buffer,
           std::size_t& got) override;
  int write(int handle, std::int64_t offset, std::string_view bytes, std::size_t& written) override;
  int size(int handle, std::int64_t& length) override;
  int find_first(std::string_view pattern, int attributes, std::string& name) override;
  int find_next(std::string& name) override;

 private:
  struct Fault {
    Operation op;
    int at;  // the count at which it strikes
    int status;
  };
  // Counts the operation and gives the status it must fail with, or 0.
  int strike(Operation op, char drive);
  char drive_of(int handle) const;

  Files& inner_;
  std::array<int, kOperationCount> counts_{};
  std::array<int, kOperationCount> always_{};
  std::vector<Fault> faults_;
  std::set<char> not_ready_;
  std::vector<std::pair<int, char>> drives_;  // handle, drive letter of the name it was opened by
  char find_drive_ = 0;
};

}  // namespace platform
