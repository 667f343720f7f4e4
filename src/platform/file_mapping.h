#pragma once
// The bytes of a file open for reading and writing, seen in memory. Linking an entry rewrites
// a dozen small headers scattered over the entry file; as stores into the file's memory they
// cost no system call each. A store is in the system's cache of the file the moment it is made,
// and stores land in the order they are made, as the bytes of a write do: a program stopped at
// any moment leaves the file as a program making the same writes would.
//
// Only the bytes the file is known to hold are stored or loaded here; a write that makes the
// file longer goes through the file itself, which tells of a full disk at once. When the system
// cannot give a page (the file was cut shorter by another program, the disk cannot be read, a
// changed page finds no room) the copy says so instead of the program being stopped by the
// signal, and the caller goes through the file itself, which reports what is wrong.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace platform {

class FileMapping {
 public:
  FileMapping() = default;
  ~FileMapping() { unmap(); }
  FileMapping(FileMapping&& other) noexcept;
  FileMapping& operator=(FileMapping&& other) noexcept;
  FileMapping(const FileMapping&) = delete;
  FileMapping& operator=(const FileMapping&) = delete;

  // Maps the file open as fd (for reading and writing), which holds `length` bytes. When the
  // system cannot map it, nothing is mapped and every store and load says so.
  void map(int fd, std::int64_t length);
  void unmap();
  // Has the system write what was stored to the disk (as fsync does for the file); 0, or the
  // system's error number.
  int sync();

  // Puts bytes at offset when they lie within the bytes the file is known to hold; false when
  // they do not, or a page could not be had. After a page could not be had, nothing of the
  // file is taken as known until it is learnt again (reached).
  bool store(std::int64_t offset, std::string_view bytes);
  // Copies what the file is known to hold of count bytes from offset; the number copied, 0
  // when none is known or a page could not be had.
  std::size_t load(std::int64_t offset, std::size_t count, char* buffer);
  // Count bytes from offset were read or written through the file itself: it holds them.
  void reached(std::int64_t offset, std::size_t count);
  // The file was cut back to length bytes: it holds no more than that.
  void shrank_to(std::int64_t length);

  // The most of a file that is mapped: more than an entry file can ever hold.
  static constexpr std::int64_t kMostBytes = std::int64_t{1} << 28;

 private:
  void grew_to(std::int64_t length);

  char* base_ = nullptr;
  std::int64_t length_ = 0;  // known to be in the file, at most kMostBytes
};

}  // namespace platform
