/*
 * Compares two paths by the inode each reaches, then by upper-cased file name within one folder.
 */
#include "platform/same_file.h"

#include <sys/stat.h>

#include <filesystem>

#include "platform/whole_calls.h"
#include "text/text.h"

namespace platform {
namespace {

bool same_inode(const std::string& a, const std::string& b) {
  struct stat sa {
  }, sb{};
  return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

}  // namespace

bool same_file(const std::string& a, const std::string& b) {
  if (same_inode(a, b)) return true;
  const std::filesystem::path pa(a), pb(b);
  // This also holds for files that do not exist yet, since only their folders are looked up.
  return text::upper_cased(pa.filename().string()) == text::upper_cased(pb.filename().string()) &&
         same_inode(folder_of(pa), folder_of(pb));
}

}  // namespace platform
