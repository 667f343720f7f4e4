#include "shell/import_command.h"

#include <sstream>
#include <stdexcept>

#include "maint/csv_import.h"
#include "platform/bounded_read.h"
#include "platform/status.h"
#include "platform/stop_signals.h"
#include "shell/choose_file.h"
#include "shell/command_program.h"
#include "shell/create_file.h"
#include "shell/video_file_path.h"
#include "store/file_access.h"
#include "store/file_check.h"
#include "store/file_set.h"
#include "store/new_file_name.h"
#include "store/selected_file.h"
#include "store/writer_lock.h"
#include "text/text.h"

namespace shell {
namespace {

constexpr int kRowsRefused = 1;
constexpr int kCannotImport = 2;
// Far more than the CSV of a video file full to its last entry number.
constexpr std::size_t kLargestCsv = std::size_t{256} << 20;

bool read_csv(const std::string& name, std::string& text, std::ostream& err, bool& stopped) {
  // A pipe or a device has no size to look at first: the limit holds while it is read.
  const platform::BoundedRead read = platform::read_bounded(name, kLargestCsv, text);
  stopped = read.stopped;
  if (read.stopped) {
    err << "zornix: the import was stopped while " << name << " was read; nothing was imported\n";
  } else if (read.too_large) {
    err << "zornix: " << name << " is larger than the table of any video file ("
        << (kLargestCsv >> 20) << " MB); nothing was imported\n";
  } else if (read.error != 0) {
    err << "zornix: cannot read " << name << "\n";
  }
  if (read.stopped || read.too_large || read.error != 0) {
    text.clear();
    return false;
  }
  return true;
}

// A word as the shell takes it back: quoted when it holds anything but the plain characters of
// a path.
std::string shell_word(const std::string& word) {
  const bool plain = !word.empty() && word.find_first_not_of(
                                          "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                          "0123456789_./-+,:@%") == std::string::npos;
  if (plain) return word;
  std::string quoted = "'";
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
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

int import_command(const std::string& csv_file, const std::string& path, int skip,
                   std::ostream& out, std::ostream& err) {
  // A stop signal ends the import between two rows, with what was written linked.
  const platform::StopSignals stop;
  VideoFilePath named;
  if (!split_video_file_path(path, named, err)) return kCannotImport;
  std::string csv;
  bool stopped = false;
  if (!read_csv(csv_file, csv, err, stopped))
    return stopped ? 128 + platform::StopSignals::caught() : kCannotImport;

  std::ostringstream told;
  CommandProgram p(named.folder, told);
  // The lock comes before the look at the disk: a file another program is making or writing
  // must not be taken for one that is not there, nor changed under it.
  p.app.file.entry_file_name = named.stem + ".V";
  int holder = 0;
  if (int status = store::lock_video_file(p.app, holder); status == status::kLockViolation) {
    err << "zornix: " << store::held_elsewhere(path, holder) << "\n";
    return kCannotImport;
  } else if (store::unlocked_disk(status)) {
    err << "zornix: " << path << " cannot be locked on this disk: another ZORNIX could write it "
        << "at the same time\n";
  }
  const bool there =
      file_there(p.disk, named.stem + ".VNA") || file_there(p.disk, named.stem + ".V");
  maint::ImportReport report;
  maint::ImportRun run;
  run.skip = skip;
  run.stop = [] { return platform::StopSignals::caught() != 0; };
  try {
    report = maint::import_csv(
        p.app, csv, told,
        [&](App&) {
          return there ? open_existing(p, named.stem, path, told)
                       : create(p, named.stem, path, told);
        },
        run);
  } catch (const std::runtime_error& e) {
    // What was written stays on the disk as an interrupted addition leaves it, for Recover.
    told << e.what() << "\n";
    report.stopped = true;
  }
  store::give_up_file(p.app);
  tell_lines(err, told.str());

  out << report.imported << (report.imported == 1 ? " entry" : " entries") << " imported into "
      << path;
  if (report.refused > 0)
    out << ", " << report.refused << (report.refused == 1 ? " row" : " rows") << " skipped";
  if (report.interrupted)
    out << "; stopped after " << report.rows << (report.rows == 1 ? " row" : " rows")
        << ", the rest with: zornix import --csv " << shell_word(csv_file) << " "
        << shell_word(path) << " --skip " << report.rows;
  out << "\n";
  if (report.stopped) return kCannotImport;
  if (report.interrupted) return 128 + platform::StopSignals::caught();
  return report.refused > 0 ? kRowsRefused : 0;
}

}  // namespace shell
