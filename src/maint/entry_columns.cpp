/*
 * Converts between the stored fields of a record and the values other programs see, one column per
 * call and with no state kept between calls. exported_value() and import_value() each pick a
 * converter by the column's kind. The export does not fail: a stored value that does not fit its
 * column goes out as text with an oddity beside it. The import can refuse: its converters finish
 * their checks before they write to the record buffer, and return either an empty string or the
 * reason, worded as a phrase that starts with a verb.
 */
#include "maint/entry_columns.h"

#include <cstdio>
#include <vector>

#include "entries/date_number.h"
#include "entries/field_rules.h"
#include "entries/last_seen_date.h"
#include "text/text.h"

namespace maint {
namespace {

using Kind = ColumnValue::Kind;

// The first year of the hundred that a two-digit Last Seen year stands for, as searches count
// them: 80 to 99 are 1980 to 1999, 00 to 79 are 2000 to 2079.
constexpr int kFirstYear = 1900 + static_cast<int>(entries::kCenturyPivot / 10000);

std::string trimmed(std::string_view stored) {
  return text::trim_right(stored);
}

ColumnValue text_value(std::string_view stored) {
  return {Kind::kText, text::cp437_to_utf8(trimmed(stored)), {}};
}

ColumnValue boolean(bool yes) {
  return {Kind::kBoolean, yes ? "true" : "false", {}};
}

// A stored value the entry form does not give the field: exported as the text it is.
ColumnValue odd(const Column& c, std::string_view stored, const std::string& why) {
  // The kind stays text even for a choice or a yes/no column, and the message quotes the value
  // already converted to UTF-8.
  ColumnValue v = text_value(stored);
  v.oddity = std::string(c.name) + " holds \"" + v.text + "\", " + why;
  return v;
}

// A position past the end counts as no digit, so a short text gives false and is not read beyond
// its end.
bool digits(std::string_view t, std::size_t at, std::size_t n) {
  for (std::size_t k = at; k < at + n; ++k)
    if (k >= t.size() || t[k] < '0' || t[k] > '9') return false;
  return true;
}

// Call it only where digits() has accepted the same range; at most four digits are read here, so
// the sum cannot overflow.
int number_at(std::string_view t, std::size_t at, std::size_t n) {
  int v = 0;
  for (std::size_t k = at; k < at + n; ++k) v = v * 10 + (t[k] - '0');
  return v;
}

ColumnValue date_value(const Column& c, std::string_view stored) {
  const std::string d = trimmed(stored);
  // An empty date is empty text, not Kind::kNothing.
  if (d.empty()) return {};
  // The order of the tests matters: the length comes first so that d[2] and d[5] exist, and
  // digits() comes before number_at().
  if (d.size() != 8 || d[2] != '/' || d[5] != '/' || !digits(d, 0, 2) || !digits(d, 3, 2) ||
      !digits(d, 6, 2) || !entries::valid_month_day(number_at(d, 0, 2), number_at(d, 3, 2)))
    return odd(c, stored, "not a date mm/dd/yy");
  int yy = number_at(d, 6, 2);
  // "07/04/85" becomes 1985-07-04 and "07/04/03" becomes 2003-07-04.
  int year = yy >= kFirstYear % 100 ? 1900 + yy : 2000 + yy;
  return {Kind::kText, std::to_string(year) + "-" + d.substr(0, 2) + "-" + d.substr(3, 2), {}};
}

ColumnValue description_value(const store::RecordView& r) {
  std::vector<std::string> lines;
  for (int f = store::kFirstDescription; f <= store::kLastDescription; ++f)
    lines.push_back(text::cp437_to_utf8(trimmed(r.field(f))));
  // Empty lines after the last line with text are left out.
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  std::string joined;
  for (std::size_t k = 0; k < lines.size(); ++k) joined += (k ? "\n" : "") + lines[k];
  return {Kind::kText, joined, {}};
}

// Folds the letters a to z only; other bytes, such as those of accented letters in UTF-8, must
// match exactly.
bool same_letters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t k = 0; k < a.size(); ++k) {
    char x = a[k], y = b[k];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 32);
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 32);
    if (x != y) return false;
  }
  return true;
}

std::string_view without_blanks(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
  return t;
}

// Pads to at least four hexadecimal digits, so 0xE9 gives U+00E9.
std::string code_point(char32_t c) {
  char hex[16];
  std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(c));
  return hex;
}

// The value as code page 437 bytes, trailing blanks cut (the record pads them back); the reason
// when it cannot be.
std::string cp437_of(std::string_view utf8, std::string& bytes) {
  text::Cp437Text t = text::utf8_to_cp437(utf8);
  if (t.malformed) return "is not UTF-8 text";
  if (!t.ok) {
    std::string ch;
    text::append_utf8(ch, t.missing);
    return "holds \"" + ch + "\" (" + code_point(t.missing) + "), which code page 437 cannot hold";
  }
  bytes = text::trim_right(t.bytes);
  return {};
}

std::string import_text(int field, std::string_view value, store::RecordBuffer& b) {
  std::string bytes;
  if (std::string why = cp437_of(value, bytes); !why.empty()) return why;
  // CsvReader turns a line end inside a quoted value into LF, so for its values this one search is
  // enough.
  if (value.find('\n') != std::string_view::npos) return "holds a line break";
  if (std::string why = entries::refusal(field, bytes); !why.empty()) return why;
  b.field[field] = bytes;
  return {};
}

std::string import_choice(const app::Tables& tables, const Column& c, std::string_view value,
                          store::RecordBuffer& b) {
  value = without_blanks(value);
  const std::vector<std::string>& list = tables.value_list(c.field);
  if (value.empty()) {
    b.field[c.field].clear();
    return {};
  }
  std::string names;
  for (std::size_t k = 0; k < list.size(); ++k) {
    if (same_letters(value, list[k])) {
      // Items count from 1 while k counts from 0; exported_value() takes the 1 off again. If two
      // items had the same name, the first would win.
      b.field[c.field] = std::string(1, app::item_code(static_cast<int>(k) + 1));
      return {};
    }
    // The list of names is complete only when no item matched, which is the one case that uses it.
    names += (k ? ", " : "") + list[k];
  }
  return "is none of " + names;
}

std::string import_yes_no(const Column& c, std::string_view value, store::RecordBuffer& b) {
  value = without_blanks(value);
  for (std::string_view yes : {"true", "yes", "y"})
    if (same_letters(value, yes)) {
      b.field[c.field] = "Y";
      return {};
    }
  for (std::string_view no : {"false", "no", "n"})
    if (same_letters(value, no)) {
      b.field[c.field] = "N";
      return {};
    }
  if (value.empty()) {
    // An entry is on the Hot List or not; Video may be left open.
    b.field[c.field] = c.kind == ColumnKind::kHotList ? "N" : "";
    return {};
  }
  return "is neither true nor false";
}

std::string import_date(const Column& c, std::string_view value, store::RecordBuffer& b) {
  value = without_blanks(value);
  if (value.empty()) {
    b.field[c.field].clear();
    return {};
  }
  if (value.size() != 10 || value[4] != '-' || value[7] != '-' || !digits(value, 0, 4) ||
      !digits(value, 5, 2) || !digits(value, 8, 2))
    return "is not a date written YYYY-MM-DD";
  const int year = number_at(value, 0, 4), month = number_at(value, 5, 2),
            day = number_at(value, 8, 2);
  if (!entries::valid_month_day(month, day)) return "is not a day of the calendar";
  // Only two digits of the year are stored, so a year outside this hundred would come back
  // changed: 1979 would be kept as 79 and exported as 2079.
  if (year < kFirstYear || year >= kFirstYear + 100)
    return "lies outside the years " + std::to_string(kFirstYear) + " to " +
           std::to_string(kFirstYear + 99) + " that a Last Seen date can hold";
  // "1985-07-04" is stored as "07/04/85".
  b.field[c.field] = std::string(value.substr(5, 2)) + "/" + std::string(value.substr(8, 2)) + "/" +
                     std::string(value.substr(2, 2));
  return {};
}

std::string import_description(std::string_view value, store::RecordBuffer& b) {
  std::vector<std::string> lines;
  for (std::size_t from = 0;;) {
    std::size_t end = value.find('\n', from);
    std::string bytes;
    // When no further LF is found, the length is npos and substr() takes the rest of the value. An
    // empty value thus yields one empty line, which is cut below.
    std::string_view line = value.substr(from, end == std::string_view::npos ? end : end - from);
    if (std::string why = cp437_of(line, bytes); !why.empty()) return why;
    lines.push_back(bytes);
    if (end == std::string_view::npos) break;
    from = end + 1;
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  constexpr int kLines = store::kLastDescription - store::kFirstDescription + 1;
  // Counted after the empty lines at the end are gone, so nine lines followed by a final line
  // break are still accepted.
  if (static_cast<int>(lines.size()) > kLines)
    return "has more than the " + std::to_string(kLines) + " lines of a description";
  // Every line is checked before the first is stored, so a refused description leaves the buffer
  // as it was.
  for (std::size_t k = 0; k < lines.size(); ++k) {
    std::string why = entries::refusal(store::kFirstDescription + static_cast<int>(k), lines[k]);
    if (!why.empty()) return "has a line " + std::to_string(k + 1) + " that " + why;
  }
  // Fills up with empty lines, so that a shorter description also clears the fields of a longer
  // one already in the buffer.
  lines.resize(kLines);
  for (int k = 0; k < kLines; ++k) b.field[store::kFirstDescription + k] = lines[k];
  return {};
}

}  // namespace

ColumnValue exported_value(const app::Tables& tables, const Column& c, int n,
                           const store::RecordView& r) {
  switch (c.kind) {
    case ColumnKind::kEntryNumber:
      return {Kind::kNumber, std::to_string(n), {}};
    case ColumnKind::kText:
      return text_value(r.field(c.field));
    case ColumnKind::kChoice: {
      const std::string code = trimmed(r.field(c.field));
      if (code.empty()) return {};
      const std::vector<std::string>& list = tables.value_list(c.field);
      const int item = app::code_item(code[0]);
      // list[item - 1] below relies on this range test.
      if (item < 1 || item > static_cast<int>(list.size()))
        return odd(c, code, "a code that names no item of its list");
      return {Kind::kText, list[item - 1], {}};
    }
    case ColumnKind::kYesNo:
    case ColumnKind::kHotList: {
      const std::string letter = trimmed(r.field(c.field));
      if (letter == "Y" || letter == "N") return boolean(letter == "Y");
      if (!letter.empty()) return odd(c, letter, "neither Y nor N");
      // An empty Hot List field goes out as false, so importing that value stores "N" where the
      // field was blank.
      if (c.kind == ColumnKind::kHotList) return boolean(false);
      // The one place that gives Kind::kNothing; other empty fields are exported as empty text.
      return {Kind::kNothing, {}, {}};
    }
    case ColumnKind::kDate:
      return date_value(c, r.field(c.field));
    case ColumnKind::kDescription:
      return description_value(r);
  }
  return {};
}

std::string import_value(const app::Tables& tables, const Column& c, std::string_view value,
                         store::RecordBuffer& b) {
  switch (c.kind) {
    case ColumnKind::kEntryNumber:
      return {};
    case ColumnKind::kText:
      return import_text(c.field, value, b);
    case ColumnKind::kChoice:
      return import_choice(tables, c, value, b);
    case ColumnKind::kYesNo:
    case ColumnKind::kHotList:
      return import_yes_no(c, value, b);
    case ColumnKind::kDate:
      return import_date(c, value, b);
    case ColumnKind::kDescription:
      return import_description(value, b);
  }
  return {};
}

const Column* column_named(std::string_view name) {
  name = without_blanks(name);
  // Bound by reference, since the address returned must point into kColumns and not at a copy that
  // ends with the loop.
  for (const Column& c : kColumns)
    if (same_letters(name, c.name)) return &c;
  return nullptr;
}

}  // namespace maint
