#pragma once
// A file written for other programs (a text file, an export, the printer's file) where a link,
// or an older file, may stand under its name. The bytes go into a new file in the same folder,
// which takes the name when it is finished: a link there is replaced, never followed, and the
// old file stays whole until the new one is complete. A name that stands for a device or a
// pipe (a printer port, /dev/fd/3) is written into as it is: it holds no file to replace. New
// files that a program killed before it finished left beside the target are removed.

#include <string>
#include <string_view>

namespace platform {

class ReplacedFile {
 public:
  ReplacedFile() = default;
  // A file begun and not finished is removed; the old one stays as it was.
  ~ReplacedFile();
  ReplacedFile(ReplacedFile&& other) noexcept;
  ReplacedFile& operator=(ReplacedFile&& other) noexcept;
  ReplacedFile(const ReplacedFile&) = delete;
  ReplacedFile& operator=(const ReplacedFile&) = delete;

  // Begins the new file for path; keep: it starts with what the old one holds, for adding to
  // it. 0, or the system's error number.
  int begin(const std::string& path, bool keep);
  // The new file, open for reading and writing (for a device or pipe, for writing only).
  int fd() const { return fd_; }
  bool begun() const { return fd_ >= 0; }
  // Appends the bytes; 0 or the system's error number.
  int write(std::string_view bytes);
  // Makes the new file durable and puts it in the old one's place; 0 or the system's error
  // number, and the new file is kept for another try.
  int finish();
  // Removes the new file; the old one stays.
  void abandon();

 private:
  int fd_ = -1;
  bool straight_ = false;  // a device or a pipe, written into as it is
  std::string target_;
  std::string temporary_;
};

}  // namespace platform
