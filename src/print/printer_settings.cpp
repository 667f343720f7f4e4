#include "print/printer_settings.h"

#include <algorithm>

#include "platform/files.h"
#include "print/init_code.h"
#include "print/program.h"
#include "store/file_access.h"
#include "text/text.h"

namespace print {
namespace {

// What a setting accepts.
enum class Check {
  kLinesPerPage,  // room for both margins and a line
  kTopMargin,     // at least 1, leaving room for the bottom margin and a line
  kBottomMargin,  // the same the other way round
  kInitCode,      // an init code that fits (print/init_code.h)
  kMultipleOrOne,
  kYesNo,
  kAtLeastOne,
  kAtLeastTwo
};

// A setting: its number, its label, the longest text it takes, what it accepts, its default,
// and the working value its text becomes (a number, its first letter, or the text itself).
struct Setting {
  int number;
  const char* label;
  int most;
  Check check;
  const char* default_text;
  int Settings::*number_value = nullptr;
  char Settings::*letter_value = nullptr;
  std::string Settings::*text_value = nullptr;
};

constexpr Setting kTable[kSettings] = {
    {1, " 1. Lines per page (usually 6 lines per inch):", 4, Check::kLinesPerPage, "66",
     &Settings::lines_per_page},
    {2, " 2. Top margin:", 2, Check::kTopMargin, "5", &Settings::top_margin},
    {3, " 3. Bottom margin:", 2, Check::kBottomMargin, "5", &Settings::bottom_margin},
    {4, " 4. Printer init. code (\\ + ASCII # ... ):", 10, Check::kInitCode, "", nullptr, nullptr,
     &Settings::init_code},
    {5, " 5. Entries per page - (M)ultiple/(O)ne:", 1, Check::kMultipleOrOne, "M", nullptr,
     &Settings::entries_per_page},
    {6, " 6. Pause after each page to change paper - (Y)es/(N)o:", 1, Check::kYesNo, "N", nullptr,
     &Settings::pause_each_page},
    {7, " 7. Pause after each entry - (Y)es/(N)o:", 1, Check::kYesNo, "N", nullptr,
     &Settings::pause_each_entry},
    {8, " 8. Number of copies to print (1 - 9999):", 4, Check::kAtLeastOne, "1", &Settings::copies},
    {9, " 9. Print entry number - (Y)es/(N)o:", 1, Check::kYesNo, "N", nullptr,
     &Settings::print_entry_number},
    {10, "10. Print heading - (Y)es/(N)o:", 1, Check::kYesNo, "N", nullptr,
     &Settings::print_heading},
    {11, "11. Number of lines between tops of edge labels:", 1, Check::kAtLeastTwo, "4",
     &Settings::edge_label_spacing},
    {12, "12. Number of lines between tops of top labels:", 2, Check::kAtLeastTwo, "9",
     &Settings::top_label_spacing},
};

constexpr bool numbered_in_order() {
  for (int n = 1; n <= kSettings; ++n)
    if (kTable[n - 1].number != n) return false;
  return true;
}
static_assert(numbered_in_order(), "setting n is row n of the table");

const Setting& setting(int n) {
  return kTable[n - 1];
}

constexpr std::size_t kMostRead = 1024;
const std::string kLineEnd = "\r\n";

long long number_of(std::string_view t) {
  return text::round_half_even(text::value(t));
}
char letter_of(const std::string& t) {
  return t.empty() ? '\0' : t[0];
}

}  // namespace

const char* setting_label(int n) {
  return setting(n).label;
}
const char* setting_default(int n) {
  return setting(n).default_text;
}
int setting_most(int n) {
  return setting(n).most;
}

bool setting_accepted(const Settings& s, int n, std::string_view t) {
  long long v = number_of(t);
  switch (setting(n).check) {
    case Check::kLinesPerPage:
      return v >= s.top_margin + s.bottom_margin + 1;
    case Check::kTopMargin:
      return v >= 1 && v + s.bottom_margin + 1 <= s.lines_per_page;
    case Check::kBottomMargin:
      return v >= 1 && s.top_margin + v + 1 <= s.lines_per_page;
    case Check::kInitCode:
      return init_code_fits(t);
    case Check::kMultipleOrOne:
      return t == "M" || t == "O";
    case Check::kYesNo:
      return t == "Y" || t == "N";
    case Check::kAtLeastOne:
      return v >= 1;
    case Check::kAtLeastTwo:
      return v >= 2;
  }
  return false;
}

void apply_setting(Settings& s, int n) {
  const Setting& row = setting(n);
  const std::string& t = s.text[n];
  if (row.number_value) s.*row.number_value = static_cast<int>(number_of(t));
  if (row.letter_value) s.*row.letter_value = letter_of(t);
  if (row.text_value) s.*row.text_value = t;
}

void set_defaults(Program& app) {
  for (int n = 1; n <= kSettings; ++n) app.print.settings.text[n] = setting_default(n);
}

void apply(Program& app) {
  for (int n = 1; n <= kSettings; ++n) apply_setting(app.print.settings, n);
}

std::string setup_file_name(const Program& app) {
  return app.file.prefix + app.file.entry_file_name + "PR";
}

void load(Program& app) {
  std::string name = setup_file_name(app);
  std::string got;
  int handle = 0;
  if (store::open_file(app, name, platform::kModeOpen, platform::kAccessRead, handle) == 0) {
    int status = store::read_at(app, handle, 0, kMostRead, got);
    store::close_file(app, handle);
    if (status == 0) {
      // The end-of-file byte ends the text; a last line without its line end still counts,
      // but no empty line is made up behind the last line end.
      got = got.substr(0, got.find('\x1a'));
      if (!got.empty() && !got.ends_with(kLineEnd)) got += kLineEnd;
      std::size_t from = 0;
      for (int n = 1; n <= kSettings; ++n) {
        std::size_t end = got.find(kLineEnd, from);
        if (end == std::string::npos) break;
        // A line longer than the setting holds can only come from a damaged file.
        std::size_t most = static_cast<std::size_t>(setting_most(n));
        app.print.settings.text[n] = got.substr(from, std::min(end - from, most));
        from = end + kLineEnd.size();
      }
    }
  }
  apply(app);
}

std::string setup_file_text(const Settings& s, bool end_of_file_mark) {
  std::string bytes;
  // An empty text still gets its line; without it the later settings would move up by one on load.
  // text[0] belongs to no setting and is not written.
  for (int n = 1; n <= kSettings; ++n) bytes += s.text[n] + kLineEnd;
  if (end_of_file_mark) bytes += '\x1a';
  return bytes;
}

std::string setup_file_text_at_creation(const Program& app) {
  return setup_file_text(app.print.settings, false);
}

int save(Program& app) {
  std::string name = setup_file_name(app);
  int handle = 0;
  int status = store::with_retry(app, "open", name, [&] {
    return store::open_file(app, name, platform::kModeCreate, platform::kAccessReadWrite, handle);
  });
  if (status != 0) return status;
  std::string bytes = setup_file_text(app.print.settings, true);
  status =
      store::with_retry(app, "write", name, [&] { return store::write_at(app, handle, 0, bytes); });
  if (status != 0) {
    store::close_file(app, handle);  // the user gave the save up already
    return status;
  }
  // The close is where the disk says whether the bytes are kept: a failure there is one too.
  return store::with_retry(app, "close", name, [&] { return store::close_file(app, handle); });
}

}  // namespace print
