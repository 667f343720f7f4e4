/*
 * Keeps each printer setting in two forms: the text that is edited and stored in the setup file,
 * and a working value derived from it. One table gives the label, default and rule of a setting,
 * and settings are addressed by number from 1. Loading goes from the file to the texts to the
 * working values, while saving writes only the texts. load and apply_setting take a text as it is;
 * a rule is checked only when setting_accepted is called.
 */
#include "print/printer_settings.h"

#include <algorithm>

#include "app/app.h"
#include "platform/files.h"
#include "print/init_code.h"
#include "store/file_access.h"
#include "text/text.h"

namespace print {
namespace {

enum class Rule {
  kLinesPerPage,
  kTopMargin,
  kBottomMargin,
  // Not without limit: init_code_fits has to accept the text, so \27\69 passes and \256 does not.
  kAnyText,
  kMultipleOrOne,
  kYesNo,
  kAtLeastOne,
  kAtLeastTwo
};

struct SettingRow {
  const char* label;
  const char* default_text;
  Rule rule;
};

// Row n - 1 belongs to setting n. The order is also that of the lines in the setup file and of the
// cases in apply_setting, so a row cannot be moved alone.
const SettingRow kRows[kSettings] = {
    {" 1. Lines per page (usually 6 lines per inch):", "66", Rule::kLinesPerPage},
    {" 2. Top margin:", "5", Rule::kTopMargin},
    {" 3. Bottom margin:", "5", Rule::kBottomMargin},
    {" 4. Printer init. code (\\ + ASCII # ... ):", "", Rule::kAnyText},
    {" 5. Entries per page - (M)ultiple/(O)ne:", "M", Rule::kMultipleOrOne},
    {" 6. Pause after each page to change paper - (Y)es/(N)o:", "N", Rule::kYesNo},
    {" 7. Pause after each entry - (Y)es/(N)o:", "N", Rule::kYesNo},
    {" 8. Number of copies to print (1 - 9999):", "1", Rule::kAtLeastOne},
    {" 9. Print entry number - (Y)es/(N)o:", "N", Rule::kYesNo},
    {"10. Print heading - (Y)es/(N)o:", "N", Rule::kYesNo},
    {"11. Number of lines between tops of edge labels:", "4", Rule::kAtLeastTwo},
    {"12. Number of lines between tops of top labels:", "9", Rule::kAtLeastTwo},
};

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
  return kRows[n - 1].label;
}
const char* setting_default(int n) {
  return kRows[n - 1].default_text;
}

// Judges t against the working values in s, not the texts, so the other settings must have been
// applied before. The three page rules keep at least one line between the margins: with 10 lines
// and a top margin of 5, a bottom margin of 4 passes because 5 + 4 + 1 = 10, and 5 is refused.
bool setting_accepted(const Settings& s, int n, std::string_view t) {
  long long v = number_of(t);
  switch (kRows[n - 1].rule) {
    case Rule::kLinesPerPage:
      return v >= s.top_margin + s.bottom_margin + 1;
    case Rule::kTopMargin:
      return v >= 1 && v + s.bottom_margin + 1 <= s.lines_per_page;
    case Rule::kBottomMargin:
      return v >= 1 && s.top_margin + v + 1 <= s.lines_per_page;
    case Rule::kAnyText:
      return init_code_fits(t);
    case Rule::kMultipleOrOne:
      return t == "M" || t == "O";
    case Rule::kYesNo:
      return t == "Y" || t == "N";
    case Rule::kAtLeastOne:
      return v >= 1;
    case Rule::kAtLeastTwo:
      return v >= 2;
  }
  return false;
}

// Converts without checking, so a text the rules refuse takes effect too when it is applied. A
// letter setting uses only the first character, or the zero character if the text is empty.
void apply_setting(Settings& s, int n) {
  const std::string& t = s.text[n];
  int v = static_cast<int>(number_of(t));
  switch (n) {
    case 1:
      s.lines_per_page = v;
      break;
    case 2:
      s.top_margin = v;
      break;
    case 3:
      s.bottom_margin = v;
      break;
    case 4:
      s.init_code = t;
      break;
    case 5:
      s.entries_per_page = letter_of(t);
      break;
    case 6:
      s.pause_each_page = letter_of(t);
      break;
    case 7:
      s.pause_each_entry = letter_of(t);
      break;
    case 8:
      s.copies = v;
      break;
    case 9:
      s.print_entry_number = letter_of(t);
      break;
    case 10:
      s.print_heading = letter_of(t);
      break;
    case 11:
      s.edge_label_spacing = v;
      break;
    case 12:
      s.top_label_spacing = v;
      break;
  }
}

// Changes the texts only; the working values stay as they were until apply is called.
void set_defaults(App& app) {
  for (int n = 1; n <= kSettings; ++n) app.print.settings.text[n] = setting_default(n);
}

void apply(App& app) {
  for (int n = 1; n <= kSettings; ++n) apply_setting(app.print.settings, n);
}

std::string setup_file_name(const App& app) {
  return app.file.prefix + app.file.entry_file_name + "PR";
}

void load(App& app) {
  std::string name = setup_file_name(app);
  std::string got;
  int handle = 0;
  if (store::open_file(app, name, platform::kModeOpen, platform::kAccessRead, handle) == 0) {
    int status = store::read_at(app, handle, 0, kMostRead, got);
    // Closed before the status is looked at, so a failed read does not leave the handle open.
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
        std::size_t most = static_cast<std::size_t>(app.tables.setting_max[n]);
        app.print.settings.text[n] = got.substr(from, std::min(end - from, most));
        // Steps over the whole line even when its text was cut, so the rest of an overlong line is
        // not taken for the next setting.
        from = end + kLineEnd.size();
      }
    }
  }
  // Outside the conditions, so the working values follow the texts even when no file could be
  // read.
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

std::string setup_file_text_at_creation(const App& app) {
  return setup_file_text(app.print.settings, false);
}

int save(App& app) {
  std::string name = setup_file_name(app);
  int handle = 0;
  // The handle is captured by reference, so the attempt that succeeds leaves it for the write and
  // the close.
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
