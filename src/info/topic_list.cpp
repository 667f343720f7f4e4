#include "info/topic_list.h"

#include <algorithm>
#include <cmath>

#include "info/bio_pointers.h"
#include "info/program.h"
#include "info/program_files.h"
#include "store/file_access.h"
#include "text/text.h"

namespace info {

namespace {

constexpr std::size_t kTopicListBytes = 1024;

// Whole and below the size up to which the table holds positions exactly.
bool byte_position(double at) {
  return at >= 0 && at < static_cast<double>(kMaxBiographyFileBytes) && at == std::floor(at);
}

}  // namespace

// Silent, so it leaves the status of the last operation as it found it.
bool read_file_start(Program& app, std::string_view name, std::size_t count, std::string& bytes) {
  int kept = app.file.status;
  int handle = store::kClosed;
  bool done = store::open_file(app, name, platform::kModeOpen, platform::kAccessRead, handle) == 0;
  if (done) {
    done = store::read_at(app, handle, 0, count, bytes) == 0;
    store::close_file(app, handle);
  }
  app.file.status = kept;
  return done;
}

std::vector<std::string> lines_of(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (end != std::string_view::npos && line.ends_with('\r')) line.remove_suffix(1);
    lines.emplace_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// A count larger than the table or than the lines there are gives only the names that are
// there, at most the table's twenty.
std::vector<std::string> read_topic_list(Program& app, std::string_view dos_name) {
  std::string bytes;
  if (!read_file_start(app, dos_name, kTopicListBytes, bytes)) return {};
  if (bytes.find('\n') == std::string::npos) return {};
  std::vector<std::string> lines = lines_of(bytes);
  double announced = std::min(text::value(lines[0]), double{kTopics});
  std::size_t count = announced > 0 ? static_cast<std::size_t>(announced) : 0;
  count = std::min(count, lines.size() - 1);
  return {lines.begin() + 1, lines.begin() + 1 + static_cast<std::ptrdiff_t>(count)};
}

// Only whole biographies are kept: a name and the positions where it starts and ends. A file
// announcing more than the table holds gives its first two hundred; a short one what it has.
void load_biography_table(Program& app) {
  Biographies& table = app.info.biographies;
  table = Biographies{};
  std::string bytes;
  if (!read_file_start(app, kBiographyPointers, kPointerFileBytes, bytes)) return;
  std::vector<std::string> lines = lines_of(bytes);
  // A number cut short by the end of the read would be a wrong position.
  if (bytes.size() == kPointerFileBytes && !bytes.ends_with('\n')) lines.pop_back();
  if (lines.empty()) return;
  double announced = std::min(text::value(lines[0]), double{kBiographies});
  if (announced < 1) return;
  std::size_t wanted = static_cast<std::size_t>(announced);

  std::vector<std::string> names{""};
  std::vector<double> positions{0};
  for (std::size_t i = 1; i < lines.size() && !lines[i].empty(); ++i) {
    // A position that is no byte of a biography file, or one before the position above it,
    // ends the table as its end would: the viewer reads from one position to the next.
    double at = text::value(lines[i]);
    if (!byte_position(at) || at < positions.back()) break;
    positions.push_back(at);
    if (positions.size() == wanted + 2) break;  // the end of the last biography
    if (++i >= lines.size() || lines[i].empty()) break;
    names.push_back(lines[i]);
  }
  if (positions.size() < 2) return;
  std::size_t whole = std::min(names.size(), positions.size() - 1) - 1;
  if (whole == 0) return;
  names.resize(whole + 1);
  positions.resize(whole + 2);
  table.count = static_cast<int>(whole);
  table.names = std::move(names);
  table.positions = std::move(positions);
}

void load_start_up_lists(Program& app) {
  app.info.topics = read_topic_list(app, kTopicList);
  load_biography_table(app);
}

}  // namespace info
