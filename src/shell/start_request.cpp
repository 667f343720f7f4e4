/*
 * Turns a path from the command line into the drive prefix and file name that the menus open. The
 * name is checked first, then the files are read, and a drive is looked for last, so a refused
 * file never causes a drive to be mapped.
 */
#include "shell/start_request.h"

#include <filesystem>
#include <system_error>

#include "platform/disk_files.h"
#include "shell/video_file_path.h"
#include "store/video_file_bytes.h"
#include "text/text.h"

namespace fs = std::filesystem;

namespace shell {
namespace {

bool same_folder(const std::string& a, const fs::path& b) {
  // With an error code, a folder that does not exist gives false instead of an exception, so a
  // drive mapped to nowhere is just no match.
  std::error_code ec;
  return fs::equivalent(a, b, ec);
}

// The drive that stands for the folder: one that already does, else a letter given to it.
std::string drive_for(platform::DiskFiles& disk, const fs::path& folder) {
  // All letters are tried before any is mapped: if C: already stands for the folder, it wins over
  // a free B:.
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    std::string path;
    if (disk.resolve(std::string(1, letter) + ":", path) == 0 && same_folder(path, folder))
      return std::string(1, letter) + ":";
  }
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    if (disk.drive_mapped(letter)) continue;
    disk.map_drive(letter, folder.string());
    return std::string(1, letter) + ":";
  }
  return {};
}

}  // namespace

bool reach_start_file(StartRequest& start, platform::DiskFiles& disk, std::ostream& err) {
  VideoFilePath named;
  if (!split_video_file_path(start.path, named, err)) return false;
  // A dot still in the stem means another ending, as in FILMS.VPO, and the name built below would
  // become FILMS.VPO.V.
  if (named.stem.find('.') != std::string::npos || !platform::fits_8_3(named.stem)) {
    err << "zornix: " << start.path
        << " is not a video file name the program can open (up to eight letters, digits or _,"
           " with or without .V)\n";
    return false;
  }
  store::VideoFileBytes bytes;
  if (!read_video_file_at(start.path, bytes, err)) return false;
  std::error_code ec;
  const fs::path folder = fs::absolute(named.folder, ec);
  start.prefix = drive_for(disk, folder);
  if (start.prefix.empty()) {
    err << "zornix: no drive letter is free for " << folder.string() << "\n";
    return false;
  }
  start.entry_file_name = text::upper_cased(named.stem) + ".V";
  return true;
}

}  // namespace shell
