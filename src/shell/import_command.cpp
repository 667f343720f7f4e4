#include "shell/import_command.h"

#include <cstdint>
#include <sstream>
#include <stdexcept>

#include "maint/csv_import.h"
#include "maint/fix_note.h"
#include "maint/recover.h"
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
#include "store/record_layout.h"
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

// The command that imports the rows an import stopped before: the same one, with the rows it
// was done with left out.
std::string rest_command(const ImportOperands& o, int rows) {
  std::string command = "zornix import --csv " + shell_word(o.csv_file);
  if (o.strict) command += " --strict";
  if (o.new_only) command += " --new-only";
  for (const std::string& c : o.columns) command += " --column " + shell_word(c);
  return command + " " + shell_word(o.path) + " --skip " + std::to_string(rows);
}

// True when the file is there; with `with_bytes`, only when it holds any (or its length cannot
// be told).
bool file_there(platform::Files& files, const std::string& name, bool with_bytes = false) {
  int handle = 0;
  if (files.open(name, platform::kModeOpen, platform::kAccessRead, handle) != 0) return false;
  std::int64_t length = 0;
  const bool there = !with_bytes || files.size(handle, length) != 0 || length > 0;
  files.close(handle);
  return there;
}

// The checker's report on the video file as the disk holds it; false, told, when it cannot be
// read.
bool checked(CommandProgram& p, const std::string& stem, const std::string& path,
             store::CheckReport& report, std::ostream& err) {
  store::VideoFileBytes bytes;
  store::ReadFailure failed = store::read_video_file_bytes(p.disk, stem + ".V", bytes);
  if (failed.status != 0) {
    err << "cannot read " << failed.name << " of " << path << " (error " << failed.status << ")\n";
    return false;
  }
  report = store::check_video_file(p.app.tables, bytes);
  return true;
}

std::string counted(int n, const char* one, const char* more) {
  return std::to_string(n) + " " + (n == 1 ? one : more);
}

// What a stop left half done (an addition, an import, a deletion), done first as Recover lost
// data does it, and told; false, told, when it could not be done.
bool recover_first(CommandProgram& p, const std::string& path, std::ostream& err) {
  const maint::Recovered r = maint::recover_what_waits(p.app);
  if (!r.done) {
    err << path << " needs Recover lost data, which could not finish: " << r.could_not << "\n";
    return false;
  }
  std::string done;
  if (r.taken_in > 0)
    done = counted(r.taken_in, "entry", "entries") + " a stop left waiting taken in";
  if (r.deletions > 0)
    done +=
        (done.empty() ? "" : ", ") + counted(r.deletions, "deletion", "deletions") + " finished";
  if (done.empty() && r.recounted) done = "its entry count put right";
  err << path << " was left half done by a stop: Recover lost data did it first ("
      << (done.empty() ? "nothing more to do" : done) << ")\n";
  return true;
}

// Opens the video file as selecting it does, after the checker has found it sound, or found
// only what a stop leaves, which Recover takes in first: entries added to a damaged file would
// be lost with it.
bool open_existing(CommandProgram& p, const std::string& stem, const std::string& path,
                   std::ostream& err) {
  store::CheckReport report;
  if (!checked(p, stem, path, report, err)) return false;
  if (report.needs(store::Mend::kFix)) {
    err << path << " has faults (zornix check tells them) that Fix damaged file mends; mend it "
        << "first\n";
    return false;
  }
  p.app.file.entry_file_name = stem + ".V";
  if (!open_selected_file(p.app)) return false;
  if (maint::fix_note(p.app.file)) {
    err << path << " is in the middle of a Fix damaged file that was stopped; finish it first\n";
    return false;
  }
  if (report.sound()) return true;
  if (!recover_first(p, path, err)) return false;
  // Whatever Recover did, the file must now be sound, as the checker sees it on the disk.
  if (!checked(p, stem, path, report, err)) return false;
  if (report.sound()) return true;
  err << path << " still has faults after Recover lost data (zornix check tells them); mend it "
      << "first\n";
  return false;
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

// The --column options as the import takes them; false, told, for one that maps onto none of
// our columns.
bool column_names(const std::vector<std::string>& columns, std::vector<maint::ColumnName>& names,
                  std::ostream& err) {
  for (const std::string& c : columns) {
    const std::size_t equals = c.rfind('=');
    const maint::Column* ours =
        equals == std::string::npos ? nullptr : maint::our_column_named(c.substr(equals + 1));
    if (equals == 0 || ours == nullptr || ours->kind == maint::ColumnKind::kEntryNumber) {
      err << "zornix: --column \"" << c << "\" names none of the columns";
      for (const maint::Column& k : maint::kColumns)
        if (k.kind != maint::ColumnKind::kEntryNumber)
          err << (k.field == store::kTitle ? " " : ", ") << k.name;
      err << " after its \"=\"\n";
      return false;
    }
    names.push_back({c.substr(0, equals), ours});
  }
  return true;
}

// The line that says what became of the rows.
std::string report_line(const maint::ImportReport& r, const std::string& path) {
  std::string line = counted(r.imported, "entry", "entries") + " imported into " + path;
  const struct {
    int n;
    const char *one, *more;
  } parts[] = {
      {r.cut, "value cut", "values cut"},
      {r.replaced, "value with characters replaced", "values with characters replaced"},
      {r.already_there, "row already there", "rows already there"},
      {r.series, "series or episode passed over", "series or episodes passed over"},
      {r.refused, "row skipped", "rows skipped"},
  };
  for (const auto& p : parts)
    if (p.n > 0) line += ", " + counted(p.n, p.one, p.more);
  return line;
}

// N of --skip N: digits alone, not more than any table has rows.
bool row_count(const std::string& n) {
  return !n.empty() && n.size() <= 9 && n.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

bool read_import_operands(const std::vector<std::string>& operands, ImportOperands& out) {
  bool csv = false;
  std::vector<std::string> places;
  for (std::size_t k = 0; k < operands.size(); ++k) {
    const std::string& o = operands[k];
    const bool more = k + 1 < operands.size();
    if (o == "--csv" && more && !csv) {
      out.csv_file = operands[++k];
      csv = true;
    } else if (o == "--column" && more) {
      out.columns.push_back(operands[++k]);
    } else if (o == "--strict") {
      out.strict = true;
    } else if (o == "--new-only") {
      out.new_only = true;
    } else if (o == "--skip" && more && row_count(operands[k + 1])) {
      out.skip = std::stoi(operands[++k]);
    } else if (o.rfind("--", 0) == 0) {
      return false;
    } else {
      places.push_back(o);
    }
  }
  if (!csv || places.size() != 1) return false;
  out.path = places[0];
  return true;
}

int import_command(const ImportOperands& operands, std::ostream& out, std::ostream& err) {
  // A stop signal ends the import between two rows, with what was written linked.
  const platform::StopSignals stop;
  const std::string& path = operands.path;
  maint::ImportOptions options;
  options.strict = operands.strict;
  options.new_only = operands.new_only;
  options.skip = operands.skip;
  options.stop = [] { return platform::StopSignals::caught() != 0; };
  if (!column_names(operands.columns, options.column_names, err)) return kCannotImport;
  VideoFilePath named;
  if (!split_video_file_path(path, named, err)) return kCannotImport;
  std::string csv;
  bool stopped = false;
  if (!read_csv(operands.csv_file, csv, err, stopped))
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
  // An entry file that holds entries is never made anew, even without its name file; an empty
  // one without it is a creation stopped before its end, which a creation replaces.
  const bool there =
      file_there(p.disk, named.stem + ".VNA") || file_there(p.disk, named.stem + ".V", true);
  maint::ImportReport report;
  try {
    report = maint::import_csv(
        p.app, csv, told,
        [&](search::Program&) {
          return there ? open_existing(p, named.stem, path, told)
                       : create(p, named.stem, path, told);
        },
        options);
  } catch (const std::runtime_error& e) {
    // What was written stays on the disk as an interrupted addition leaves it, for Recover.
    told << e.what() << "\n";
    report.stopped = true;
  }
  store::give_up_file(p.app);
  tell_lines(err, told.str());

  out << report_line(report, path);
  if (report.interrupted) {
    out << "; stopped after " << counted(report.rows, "row", "rows")
        << ", the rest with: " << rest_command(operands, report.rows);
  } else if (report.rows_in >= 0 && !operands.skip) {
    out << "; an import of " << operands.csv_file << " stopped with its first "
        << counted(report.rows_in, "row", "rows")
        << " in, the rest with: " << rest_command(operands, report.rows_in);
  }
  out << "\n";
  if (report.stopped) return kCannotImport;
  if (report.interrupted) return 128 + platform::StopSignals::caught();
  return report.refused > 0 ? kRowsRefused : 0;
}

}  // namespace shell
