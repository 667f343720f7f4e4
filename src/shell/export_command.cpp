/*
 * Reads the whole video file into memory, then converts those bytes to CSV or JSON on a file or
 * the given stream. The output is opened after the read and the own_file check, because opening it
 * empties it. Remarks of the conversion are gathered in a string and told on err once it has
 * ended.
 */
#include "shell/export_command.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "maint/csv_export.h"
#include "maint/json_export.h"
#include "shell/command_program.h"
#include "shell/video_file_path.h"
#include "text/text.h"

namespace shell {
namespace {

constexpr int kSomethingTold = 1;
constexpr int kCannotExport = 2;

// True when `output` is one of the six files of the video file at `path`, which an export must
// never write over.
bool own_file(const std::string& path, const std::string& output) {
  VideoFilePath named;
  std::ostringstream ignored;
  if (!split_video_file_path(path, named, ignored)) return false;
  const std::filesystem::path out(output);
  std::error_code failed;
  // A plain name such as "films.csv" has no parent path, and equivalent needs a folder that
  // exists.
  const std::filesystem::path folder = out.has_parent_path() ? out.parent_path() : ".";
  // Compares the folders themselves, not their spelling, so "./films" and "films" match. A folder
  // that cannot be looked up counts as different.
  if (!std::filesystem::equivalent(folder, named.folder, failed)) return false;
  // Both names are compared in capitals, so "films.vna" is caught for the stem "Films".
  const std::string name = text::upper_cased(out.filename().string());
  const std::string stem = text::upper_cased(named.stem);
  for (const char* ending : {".V", ".VNA", ".VPO", ".VAV", ".V0", ".VPR"})
    if (name == stem + ending) return true;
  return false;
}

}  // namespace

int export_command(ExportFormat format, const std::string& path, const std::string& output,
                   std::ostream& out, std::ostream& err) {
  store::VideoFileBytes bytes;
  if (!read_video_file_at(path, bytes, err)) return kCannotExport;

  std::ofstream file;
  std::ostream* to = &out;
  if (!output.empty()) {
    if (own_file(path, output)) {
      err << "zornix: " << output << " is a file of the video file itself\n";
      return kCannotExport;
    }
    file.open(output, std::ios::binary | std::ios::trunc);
    if (!file) {
      err << "zornix: cannot write " << output << "\n";
      return kCannotExport;
    }
    to = &file;
  }

  std::ostringstream told;
  const app::Tables tables = app::build_tables();
  const bool clean = format == ExportFormat::kCsv ? maint::export_csv(tables, bytes, *to, told)
                                                  : maint::export_json(tables, bytes, *to, told);
  tell_lines(err, told.str());
  to->flush();
  if (file.is_open()) file.close();
  // Checked after the flush and close, since buffered output may fail only then, for example on a
  // full disk.
  if (!*to) {
    err << "zornix: cannot write " << (output.empty() ? "the standard output" : output) << "\n";
    return kCannotExport;
  }
  return clean ? 0 : kSomethingTold;
}

}  // namespace shell
