/*
 * Turns the title, index flags and notice lines of a video file into the text of its name file and
 * back, and reads, replaces or hides that file on the disk. The byte functions work in memory
 * only, while the others pass their bytes through the file access calls. Writing and hiding share
 * one hidden name, and a file goes between it and the listed name by renaming.
 */
#include "store/name_file.h"

#include <vector>

#include "platform/files.h"
#include "platform/status.h"
#include "store/file_access.h"
#include "store/file_check.h"
#include "store/file_set.h"
#include "store/program.h"
#include "text/text.h"

namespace store {
namespace {

constexpr char kLineEnd[] = "\r\n";
constexpr char kEndOfFile = 26;
constexpr int kFlagLines = 6;
constexpr int kNoticeLines = 4;

// The line end added here closes a last line that has none: "F" and " 1" come out of "F\r\n 1".
// Bytes that already end in one yield an extra empty line, and empty input yields a single empty
// line.
std::vector<std::string> lines_of(std::string_view bytes) {
  std::vector<std::string> lines;
  std::string data(bytes);
  data += kLineEnd;
  std::size_t from = 0;
  for (std::size_t at; (at = data.find(kLineEnd, from)) != std::string::npos; from = at + 2)
    lines.push_back(data.substr(from, at - from));
  return lines;
}

}  // namespace

std::string name_file_bytes(const VideoFile& file) {
  std::string out = file.title + kLineEnd;
  for (int i = 1; i <= kFlagLines; ++i) out += text::number(file.index_on[i] ? 1 : 0) + kLineEnd;
  for (int k = 1; k <= kNoticeLines; ++k) out += file.notice[k] + kLineEnd;
  out += kEndOfFile;
  return out;
}

void load_name_file_bytes(VideoFile& file, std::string_view bytes) {
  std::vector<std::string> lines = lines_of(bytes.substr(0, kNameFileReadSize));
  std::size_t line = 0;
  // False at the end of the lines and at the first empty one, so an empty line ends the flags or
  // the notices, whichever are being read.
  auto more = [&] { return line < lines.size() && !lines[line].empty(); };
  file.title = line < lines.size() ? lines[line] : "";
  ++line;
  // All flags go on before any is read, so those after an early end keep 1. With "F", " 1", " 0"
  // and an empty line, only index 2 goes off; the line count stops at 3 instead of 7, and no
  // notices are taken.
  for (int i = 1; i <= kFlagLines; ++i) file.index_on[i] = 1;
  for (int i = 1; i <= kFlagLines && more(); ++i, ++line)
    file.index_on[i] = text::value(lines[line]) == 1 ? 1 : 0;
  file.index_on[1] = 1;
  // Cleared before the early return below, so that notices of a file loaded earlier do not stay.
  for (int k = 1; k <= kNoticeLines; ++k) file.notice[k].clear();
  // Notice lines follow a complete set of flags.
  if (line != 1 + kFlagLines) return;
  for (int k = 1; k <= kNoticeLines && more(); ++k, ++line) file.notice[k] = lines[line];
}

std::string hidden_name_file_path(const VideoFile& file) {
  return entry_file_path(file) + "N$";
}

int write_name_file(Program& app) {
  const std::string hidden = hidden_name_file_path(app.file);
  int st = write_whole_file(app, hidden, name_file_bytes(app.file));
  // Renamed only after a complete write; a failed one leaves the listed name file as it was.
  if (st == 0) st = rename_file(app, hidden, name_file_path(app.file));
  return st;
}

int hide_name_file(Program& app) {
  const int st = rename_file(app, name_file_path(app.file), hidden_name_file_path(app.file));
  return st == status::kFileNotFound ? 0 : st;
}

int read_name_file(Program& app) {
  std::string name = entry_file_path(app.file);
  int handle = kClosed;
  int st = with_retry(app, "open", name, [&] {
    return open_file(app, name_file_path(app.file), platform::kModeOpen, platform::kAccessRead,
                     handle);
  });
  if (st != 0) return st;
  std::string bytes;
  st = with_retry(app, "read", name,
                  [&] { return read_at(app, handle, 0, kNameFileReadSize, bytes); });
  // Closed before the status is looked at, so a failed read does not keep the handle open.
  close_file(app, handle);
  if (st == 0) {
    load_name_file_bytes(app.file, bytes);
    // The raw bytes are judged, not the loaded fields, since loading fills gaps with defaults and
    // would hide them.
    app.file.name_file_sound = name_file_sound(app.tables, bytes);
  }
  return st;
}

}  // namespace store
