#include "shell/import_command.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "maint/csv_import.h"
#include "shell/choose_file.h"
#include "shell/command_program.h"
#include "shell/create_file.h"
#include "shell/video_file_path.h"
#include "store/file_access.h"
#include "store/file_check.h"
#include "store/file_set.h"
#include "store/new_file_name.h"
#include "text/text.h"

namespace shell {
namespace {

constexpr int kRowsRefused = 1;
constexpr int kCannotImport = 2;
// Far more than the CSV of a video file full to its last entry number.
constexpr std::uintmax_t kLargestCsv = 256u << 20;

bool read_csv(const std::string& name, std::string& text, std::ostream& err) {
  std::error_code failed;
  const std::uintmax_t size = std::filesystem::file_size(name, failed);
  if (!failed && size > kLargestCsv) {
    err << "zornix: " << name << " is larger than the table of any video file\n";
    return false;
  }
  std::ifstream in(name, std::ios::binary);
  std::ostringstream whole;
  if (in) whole << in.rdbuf();
  if (!in || in.bad()) {
    err << "zornix: cannot read " << name << "\n";
    return false;
  }
  text = whole.str();
  return true;
}

bool file_there(platform::Files& files, const std::string& name) {
  int handle = 0;
  if (files.open(name, platform::kModeOpen, platform::kAccessRead, handle) != 0) return false;
  files.close(handle);
  return true;
}

// Opens the video file as selecting it does, after the checker has found it sound: entries
// added to a damaged file would be lost with it.
bool open_existing(CommandProgram& p, const std::string& stem, const std::string& path,
                   std::ostream& err) {
  store::VideoFileBytes bytes;
  store::ReadFailure failed = store::read_video_file_bytes(p.disk, stem + ".V", bytes);
  if (failed.status != 0) {
    err << "cannot read " << failed.name << " of " << path << " (error " << failed.status << ")\n";
    return false;
  }
  if (!store::check_video_file(p.app.tables, bytes).sound()) {
    err << path << " has faults (zornix check tells them); mend it first\n";
    return false;
  }
  p.app.file.entry_file_name = stem + ".V";
  return open_selected_file(p.app);
}

// Makes the video file as a creation does, with every index ON; its title is its name.
bool create(CommandProgram& p, const std::string& stem, const std::string& path,
            std::ostream& err) {
  const std::string title = text::upper_cased(stem);
  if (title.size() > 8 || !store::valid_file_name(title)) {
    err << path << " is not there, and a new video file needs a name of up to "
        << "eight letters, digits or \"_\"\n";
    return false;
  }
  store::VideoFile& f = p.app.file;
  f.title = title;
  store::name_file_set(f, "", title);
  return make_video_file(p.app);
}

}  // namespace

int import_command(const std::string& csv_file, const std::string& path, std::ostream& out,
                   std::ostream& err) {
  VideoFilePath named;
  if (!split_video_file_path(path, named, err)) return kCannotImport;
  std::string csv;
  if (!read_csv(csv_file, csv, err)) return kCannotImport;

  std::ostringstream told;
  CommandProgram p(named.folder, told);
  const bool there =
      file_there(p.disk, named.stem + ".VNA") || file_there(p.disk, named.stem + ".V");
  maint::ImportReport report;
  try {
    report = maint::import_csv(p.app, csv, told, [&](App&) {
      return there ? open_existing(p, named.stem, path, told) : create(p, named.stem, path, told);
    });
  } catch (const std::runtime_error& e) {
    // What was written stays on the disk as an interrupted addition leaves it, for Recover.
    told << e.what() << "\n";
    report.stopped = true;
  }
  if (p.app.file.selected()) store::close_set(p.app);
  tell_lines(err, told.str());

  out << report.imported << (report.imported == 1 ? " entry" : " entries") << " imported into "
      << path;
  if (report.refused > 0)
    out << ", " << report.refused << (report.refused == 1 ? " row" : " rows") << " skipped";
  out << "\n";
  if (report.stopped) return kCannotImport;
  return report.refused > 0 ? kRowsRefused : 0;
}

}  // namespace shell
