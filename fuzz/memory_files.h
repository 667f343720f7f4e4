#pragma once
// The disk of a harness: files held in memory under their names in upper case, so that a
// fuzzed input costs no system call. A write past `most_bytes` is a finding of its own: no
// reader may make the program write outside the layout of its files.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace fuzz {

class MemoryFiles : public platform::Files {
 public:
  // The largest file the program may make: the entry file of 32767 records and one more read.
  static constexpr std::int64_t kMostBytes = 32768LL * 778;

  void put(std::string_view name, std::string bytes);
  void remove(std::string_view name);
  // The bytes of a file ("" when there is none).
  const std::string& bytes(std::string_view name) const;
  bool has(std::string_view name) const;

  int open(std::string_view dos_name, int mode, int access, int& handle) override;
  int close(int handle) override;
  int read(int handle, std::int64_t offset, std::size_t count, char* buffer,
           std::size_t& got) override;
  int write(int handle, std::int64_t offset, std::string_view bytes, std::size_t& written) override;
  int size(int handle, std::int64_t& length) override;
  int resize(int handle, std::int64_t length) override;
  int rename(std::string_view from, std::string_view to) override;
  int find_first(std::string_view pattern, int attributes, std::string& name) override;
  int find_next(std::string& name) override;

 private:
  struct OpenFile {
    std::string name;  // empty once closed
    bool writable = false;
  };
  std::string* file_of(int handle, bool for_writing);

  std::map<std::string, std::string> files_;
  std::vector<OpenFile> open_;  // handle 5 + i
};

}  // namespace fuzz
