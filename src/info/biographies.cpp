#include "info/biographies.h"

#include <cmath>
#include <string>
#include <vector>

#include "info/program.h"
#include "info/program_disk_trouble.h"
#include "info/program_files.h"
#include "info/text_viewer.h"
#include "info/topic_list.h"
#include "info/topic_text.h"
#include "platform/files.h"
#include "store/file_access.h"
#include "text/text.h"

namespace info {
namespace {

constexpr std::string_view kReturnTarget = "Entry display";
constexpr store::Field kPeople[] = {store::kDirector, store::kMaleLead, store::kFemaleLead};
// A pointer file that says a biography is longer than this is damaged: the shipped ones are
// around a kilobyte, and the viewer shows at most 120 lines of any of them.
constexpr double kLongestBiography = 65536;
constexpr double kPastAnyPosition = 2147483648.0;  // positions are 32-bit

const ProgramDiskTrouble kBiographyTrouble{
    screen::Role::kOrdinary,
    {"Having trouble finding the biography file, ZNX.BIO.  Insert the Program Disk",
     "in the default drive and press <Return> to try again,", "or press <Esc> to cancel: "}};

// Where a person's biography lies in the biography file.
struct Span {
  std::int64_t start = 0;
  std::size_t length = 0;
};

// One person of the entry: the lines shown whatever the biography holds, and the biography
// found for them, if any.
struct Person {
  std::vector<std::string> heading;
  bool found = false;
  Span span;
};

// Biography k's span; false when the table's positions cannot be one (the biography ends
// before it starts, lies beyond any file or would be longer than any biography is). A span
// past the end of the file is read as nothing.
bool span_of(const Biographies& table, int k, Span& span) {
  double start = table.positions[static_cast<std::size_t>(k)];
  double end = table.positions[static_cast<std::size_t>(k) + 1];
  if (!(start >= 0 && end >= start && end < kPastAnyPosition && end - start <= kLongestBiography))
    return false;
  span.start = static_cast<std::int64_t>(text::round_half_even(start));
  std::int64_t last = text::round_half_even(end);
  span.length = static_cast<std::size_t>(last > span.start ? last - span.start : 0);
  return true;
}

// The first biography, in table order, whose name holds the value whatever the letter case.
int biography_of(const Biographies& table, const std::string& value) {
  std::string wanted = text::key_upper_cased(value);
  for (int k = 1; k <= table.count; ++k)
    if (text::key_upper_cased(table.names[static_cast<std::size_t>(k)]).find(wanted) !=
        std::string::npos)
      return k;
  return 0;
}

Person person(const Program& app, const store::RecordBuffer& record, store::Field field) {
  const std::string& label = app.tables.fields[field].label;
  std::string value = text::trim_right(record.field[field]);
  Person p;
  if (value.empty()) {
    p.heading = {label + " not listed in entry"};
    return p;
  }
  p.heading = {label + " " + value};
  const Biographies& table = app.info.biographies;
  int k = biography_of(table, value);
  p.found = k > 0 && span_of(table, k, p.span);
  if (!p.found) p.heading.push_back("Biography not in file.");
  return p;
}

// A biography's text as it is shown: no empty lines, no lines that begin with "\" (its header
// line among them), and a line whose second character is "." as an empty line.
void add_biography_text(std::string_view bytes, std::size_t room, std::vector<std::string>& lines) {
  for (std::string& line : lines_of(bytes)) {
    if (room == 0) return;
    if (line.empty() || line[0] == '\\') continue;
    if (line.size() > 1 && line[1] == '.') line.clear();
    lines.push_back(std::move(line));
    --room;
  }
}

// The display lines, or false when the biography file cannot be opened or read. Each person's
// own lines always show; the biographies' text fills the rest of the 120 lines in the order of
// the people.
bool compose(Program& app, const std::vector<Person>& people, std::vector<std::string>& lines) {
  std::size_t own_lines = 0;
  for (const Person& p : people) own_lines += p.heading.size() + 1;
  std::size_t room = kDisplayLines - own_lines;
  int handle = store::kClosed;
  if (store::open_file(app, kBiographyFile, platform::kModeOpen, platform::kAccessRead, handle) !=
      0)
    return false;
  bool read = true;
  for (const Person& p : people) {
    lines.insert(lines.end(), p.heading.begin(), p.heading.end());
    std::string bytes;
    if (p.found) {
      read = store::read_at(app, handle, p.span.start, p.span.length, bytes) == 0;
      if (!read) break;
    }
    std::size_t before = lines.size();
    add_biography_text(bytes, room, lines);
    room -= lines.size() - before;
    lines.emplace_back();
  }
  store::close_file(app, handle);
  return read;
}

}  // namespace

void show_biographies(Program& app, const store::RecordBuffer& record) {
  const std::string title = "Bios for " + text::trim_right(record.field[store::kTitle]);
  if (app.info.biographies.count == 0) {
    view_text(app,
              {"The file with the biographies in it is named ZNX.BIO.",
               "It must be in the default drive when you start the program."},
              title, kReturnTarget);
    return;
  }
  std::vector<Person> people;
  for (store::Field f : kPeople) people.push_back(person(app, record, f));
  for (;;) {
    std::vector<std::string> lines;
    if (compose(app, people, lines)) {
      view_text(app, lines, title, kReturnTarget);
      return;
    }
    if (!program_disk_trouble(app, kBiographyTrouble)) return;
  }
}

}  // namespace info
