/*
 * Turns a path into a folder and a shared file name, then reads the video file found there. The
 * split comes first and its failure is passed straight on; the files are then read without a lock,
 * and who holds the lock is looked up only afterwards. Each false result has already been
 * explained on err.
 */
#include "shell/video_file_path.h"

#include <filesystem>

#include "platform/disk_files.h"
#include "platform/status.h"
#include "store/writer_lock.h"

namespace shell {
namespace {

// The name without its ".V" ending, in either case.
std::string stem_of(std::string name) {
  // FILMS.V and FILMS.v both give FILMS; a name that is just .V is too short to be cut and stays
  // whole.
  if (name.size() > 2 && name[name.size() - 2] == '.' && (name.back() == 'V' || name.back() == 'v'))
    name.resize(name.size() - 2);
  return name;
}

}  // namespace

bool split_video_file_path(const std::string& path, VideoFilePath& out, std::ostream& err) {
  const std::filesystem::path given(path);
  out.stem = stem_of(given.filename().string());
  out.folder = given.parent_path().string();
  if (out.folder.empty()) out.folder = ".";
  if (out.stem.empty() || out.stem.find_first_of(":\\") != std::string::npos) {
    err << "zornix: " << path << " does not name a video file\n";
    return false;
  }
  return true;
}

bool read_video_file_at(const std::string& path, store::VideoFileBytes& bytes, std::ostream& err) {
  VideoFilePath named;
  if (!split_video_file_path(path, named, err)) return false;
  platform::DiskFiles disk(named.folder);
  store::ReadFailure failed = store::read_video_file_bytes(disk, named.stem + ".V", bytes);
  if (failed.status == 0) {
    // Read without the lock: what was read may have been changing.
    store::VideoFile named_file;
    named_file.entry_file_name = named.stem + ".V";
    // A holder adds a warning but no failure: the read itself succeeded, so the result stays true.
    if (int holder = store::lock_holder(disk, store::lock_file_path(named_file)); holder > 0)
      err << "zornix: " << store::held_elsewhere(path, holder)
          << ", which may have been writing it while it was read\n";
    return true;
  }
  // The name file marks a video file: without it (or its folder) there is none.
  const bool none = failed.name == named.stem + ".VNA" &&
                    (failed.status == status::kFileNotFound ||
                     failed.status == status::kPathNotFound || failed.status == status::kNotReady);
  // Only the name file decides this. If FILMS.VNA is there but another file is missing, the
  // message further down names that file with its status.
  if (none) {
    err << "zornix: there is no video file " << path << "\n";
    return false;
  }
  err << "zornix: cannot read " << (std::filesystem::path(named.folder) / failed.name).string()
      << " (error " << failed.status << ")\n";
  return false;
}

}  // namespace shell
