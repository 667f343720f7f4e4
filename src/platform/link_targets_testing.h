#pragma once
// For the tests of everything that writes a file for other programs: a video file's six files
// and its lock file with bytes of their own, and the links that put one of them under another
// name.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace platform_testing {

// A new empty folder under the system's temporary folder, removed with the object.
struct TemporaryFolder {
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  std::filesystem::path path;
};

// The endings of the six files of a video file and of its lock file.
const std::vector<std::string>& video_file_endings();

// Puts FILMS.V, FILMS.VNA ... FILMS.VPR and FILMS.VLK into folder, each holding bytes of its own.
void put_video_file_set(const std::filesystem::path& folder);
// The bytes of each of them, by name, for comparing before and after.
std::map<std::string, std::string> video_file_set(const std::filesystem::path& folder);

// One way of making a name stand for one of them.
struct LinkTarget {
  std::string what;  // as a failing test tells it
  void (*make)(const std::filesystem::path& folder, const std::filesystem::path& target);
};
// A symbolic link to each of them, and a hard link to the entry file and to the
// available-entries file.
const std::vector<LinkTarget>& link_targets();

std::string file_bytes(const std::filesystem::path& path);

}  // namespace platform_testing
