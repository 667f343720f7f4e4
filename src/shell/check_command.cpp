#include "shell/check_command.h"

#include <filesystem>

#include "platform/disk_files.h"
#include "store/file_check.h"
#include "store/video_file_bytes.h"

namespace shell {
namespace {

constexpr int kFaultsFound = 1;
constexpr int kCannotRead = 2;

// The name without its ".V" ending, in either case.
std::string stem_of(std::string name) {
  if (name.size() > 2 && name[name.size() - 2] == '.' && (name.back() == 'V' || name.back() == 'v'))
    name.resize(name.size() - 2);
  return name;
}

}  // namespace

int check_command(const std::string& path, std::ostream& out, std::ostream& err) {
  const std::filesystem::path given(path);
  const std::string stem = stem_of(given.filename().string());
  std::string folder = given.parent_path().string();
  if (folder.empty()) folder = ".";
  // The disk layer would take a drive or a backslash for its own.
  if (stem.empty() || stem.find_first_of(":\\") != std::string::npos) {
    err << "zornix: " << path << " does not name a video file\n";
    return kCannotRead;
  }

  platform::DiskFiles disk(folder);
  store::VideoFileBytes bytes;
  store::ReadFailure failed = store::read_video_file_bytes(disk, stem + ".V", bytes);
  if (failed.status != 0) {
    err << "zornix: cannot read " << (std::filesystem::path(folder) / failed.name).string()
        << " (error " << failed.status << ")\n";
    return kCannotRead;
  }
  store::CheckReport report = store::check_video_file(app::build_tables(), bytes);
  for (const store::Fault& f : report.faults) out << f.text << "\n";
  out << report.mend_line() << "\n";
  return report.sound() ? 0 : kFaultsFound;
}

}  // namespace shell
