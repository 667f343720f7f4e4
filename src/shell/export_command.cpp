#include "shell/export_command.h"

#include <sstream>

#include "maint/csv_export.h"
#include "maint/json_export.h"
#include "platform/disk_files.h"
#include "platform/replaced_file.h"
#include "platform/same_file.h"
#include "platform/stop_signals.h"
#include "shell/command_program.h"
#include "shell/video_file_path.h"
#include "store/file_set.h"
#include "store/own_files.h"

namespace shell {
namespace {

constexpr int kSomethingTold = 1;
constexpr int kCannotExport = 2;

// True when `output` is one of the six files of the video file at `path` or its lock file,
// through any link or name, which an export must never write over.
bool own_file(const std::string& path, const std::string& output) {
  VideoFilePath named;
  std::ostringstream ignored;
  if (!split_video_file_path(path, named, ignored)) return false;
  platform::DiskFiles disk(named.folder);
  store::VideoFile file;
  store::name_file_set(file, "", named.stem);
  for (const std::string& own : store::own_file_paths(disk, file))
    if (platform::same_file(output, own)) return true;
  return false;
}

}  // namespace

int export_command(ExportFormat format, const std::string& path, const std::string& output,
                   std::ostream& out, std::ostream& err) {
  const platform::StopSignals stop;
  store::VideoFileBytes bytes;
  if (!read_video_file_at(path, bytes, err)) return kCannotExport;

  // The file is written whole beside its name and then takes the name's place, so that a link
  // standing there is replaced, not followed, and a stopped export leaves the old file whole.
  platform::ReplacedFile file;
  if (!output.empty()) {
    if (own_file(path, output)) {
      err << "zornix: " << output << " is a file of the video file itself\n";
      return kCannotExport;
    }
    if (file.begin(output, false) != 0) {
      err << "zornix: cannot write " << output << "\n";
      return kCannotExport;
    }
  }

  std::ostringstream told, exported;
  std::ostream& to = output.empty() ? out : exported;
  const app::Tables tables = app::build_tables();
  const bool clean = format == ExportFormat::kCsv ? maint::export_csv(tables, bytes, to, told)
                                                  : maint::export_json(tables, bytes, to, told);
  tell_lines(err, told.str());
  if (int sig = platform::StopSignals::caught()) {
    err << "zornix: the export was stopped"
        << (output.empty() ? "" : "; " + output + " was not written") << "\n";
    return 128 + sig;
  }
  to.flush();
  const bool written = output.empty() ? static_cast<bool>(out)
                                      : file.write(exported.str()) == 0 && file.finish() == 0;
  if (!written) {
    err << "zornix: cannot write " << (output.empty() ? "the standard output" : output) << "\n";
    return kCannotExport;
  }
  return clean ? 0 : kSomethingTold;
}

}  // namespace shell
