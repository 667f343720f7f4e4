/*
 * Converts one column of an entry between the record's code page 437 fields and the UTF-8 text of
 * a table, both ways. exported_value picks the conversion by the column's kind and passes odd
 * stored data on as text with a remark. import_value does the reverse: its helpers either write
 * the record buffer and return an empty string, or leave the buffer alone and return a reason.
 * Strict fitting refuses what does not fit, while loose fitting alters text and notes it. Tags go
 * below the description already in the buffer, and a description overwrites all its lines, so the
 * description must be imported first.
 */
#include "maint/entry_columns.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "entries/date_number.h"
#include "entries/last_seen_date.h"
#include "entries/line_rules.h"
#include "maint/genres.h"
#include "text/nearest_cp437.h"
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
  ColumnValue v = text_value(stored);
  // The reason is the tail of a sentence, as in: NAME holds "X", neither Y nor N.
  v.oddity = std::string(c.name) + " holds \"" + v.text + "\", " + why;
  return v;
}

// Places past the end of the text count as no digit, so callers may ask about a text shorter than
// at + n.
bool digits(std::string_view t, std::size_t at, std::size_t n) {
  for (std::size_t k = at; k < at + n; ++k)
    if (k >= t.size() || t[k] < '0' || t[k] > '9') return false;
  return true;
}

// Checks nothing itself: callers must have passed the same range through digits() first. With at
// most four digits here the int cannot overflow.
int number_at(std::string_view t, std::size_t at, std::size_t n) {
  int v = 0;
  for (std::size_t k = at; k < at + n; ++k) v = v * 10 + (t[k] - '0');
  return v;
}

// A blank field gives a default ColumnValue and no oddity.
ColumnValue date_value(const Column& c, std::string_view stored) {
  const std::string d = trimmed(stored);
  if (d.empty()) return {};
  // The order of the tests matters: the size comes first so that places 2 and 5 exist, and the
  // digits come before number_at reads them.
  if (d.size() != 8 || d[2] != '/' || d[5] != '/' || !digits(d, 0, 2) || !digits(d, 3, 2) ||
      !digits(d, 6, 2) || !entries::valid_month_day(number_at(d, 0, 2), number_at(d, 3, 2)))
    return odd(c, stored, "not a date mm/dd/yy");
  int yy = number_at(d, 6, 2);
  // With the hundred years starting at 1980, 03/15/85 becomes 1985-03-15 and 07/04/12 becomes
  // 2012-07-04. import_date accepts exactly this range, so the two-digit year has one meaning both
  // ways.
  int year = yy >= kFirstYear % 100 ? 1900 + yy : 2000 + yy;
  return {Kind::kText, std::to_string(year) + "-" + d.substr(0, 2) + "-" + d.substr(3, 2), {}};
}

ColumnValue description_value(const store::RecordView& r) {
  std::vector<std::string> lines;
  for (int f = store::kFirstDescription; f <= store::kLastDescription; ++f)
    lines.push_back(text::cp437_to_utf8(trimmed(r.field(f))));
  // Empty lines after the last line with text are left out.
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  // Empty lines between lines with text stay, so A, an empty line and B give A, two line breaks
  // and B, and each line returns to its own place on import.
  std::string joined;
  for (std::size_t k = 0; k < lines.size(); ++k) joined += (k ? "\n" : "") + lines[k];
  return {Kind::kText, joined, {}};
}

std::string code_point(char32_t c) {
  // %04X pads to four digits but does not cut longer values; eight hex digits with "U+" and the
  // closing zero take 11 bytes, which fit.
  char hex[16];
  std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(c));
  return hex;
}

std::string quoted(char32_t c) {
  std::string ch;
  text::append_utf8(ch, c);
  return "\"" + ch + "\" (" + code_point(c) + ")";
}

// What a value needed to fit, gathered while its pieces are taken and noted once it is taken.
struct Changes {
  std::vector<char32_t> replaced;  // each character once
  bool cut = false;

  bool any() const { return cut || !replaced.empty(); }
};

// The value as code page 437 bytes, trailing blanks cut (the record pads them back); the reason
// when it cannot be.
std::string cp437_of(std::string_view utf8, std::string& bytes, const Fitting& fitting,
                     Changes& changes) {
  text::NearestCp437Text t = text::utf8_to_nearest_cp437(utf8);
  // Both refusals return before bytes is set, so the caller's text stays as it was.
  if (t.malformed) return "is not UTF-8 text";
  if (!t.replaced.empty() && fitting.strict)
    return "holds " + quoted(t.replaced[0]) + ", which code page 437 cannot hold";
  // A description calls this once per line with the same Changes, so the search keeps a character
  // single across the whole value and not just within one line.
  for (char32_t c : t.replaced)
    if (std::find(changes.replaced.begin(), changes.replaced.end(), c) == changes.replaced.end())
      changes.replaced.push_back(c);
  bytes = text::trim_right(t.bytes);
  return {};
}

// Text, not a number, is cut to its field.
bool cut_to_fit(int field) {
  // A number with digits cut off would be another number, so these three go to entries::refusal at
  // full length even when fitting is loose.
  return field != store::kYear && field != store::kStarRating && field != store::kMinutes;
}

// The bytes arrive with trailing blanks already removed, so blanks alone never count as a cut. The
// second trim is for a cut that falls just after a space between words.
void cut(std::string& bytes, std::size_t length, Changes& changes) {
  if (bytes.size() <= length) return;
  bytes = text::trim_right(std::string_view(bytes).substr(0, length));
  changes.cut = true;
}

// Notes what the value needed, `cut_what` saying how it was cut; `kept` is what went in.
void note(Fitting& fitting, const Changes& changes, const std::string& cut_what,
          const std::string& kept) {
  if (!changes.replaced.empty()) {
    std::string what;
    // The right side is worked out before it is appended, so both tests of what.empty() agree: the
    // first character reads "X" (U+...) written as "Y", and later ones follow a comma with just
    // "as".
    for (char32_t c : changes.replaced)
      what += (what.empty() ? "" : ", ") + quoted(c) +
              (what.empty() ? " written as \"" : " as \"") + std::string(text::nearest_cp437(c)) +
              "\"";
    fitting.notes.push_back({false, what, kept});
  }
  if (changes.cut) fitting.notes.push_back({true, cut_what, kept});
}

// The order is convert, cut, check, store: the field rules judge the bytes as they would be
// stored, and the buffer changes only after they pass. Notes are added last, so a refused value
// leaves none.
std::string import_text(int field, std::string_view value, store::RecordBuffer& b,
                        Fitting& fitting) {
  std::string bytes;
  Changes changes;
  if (std::string why = cp437_of(value, bytes, fitting, changes); !why.empty()) return why;
  // Looking for LF alone is enough for values from CsvReader, which turns every line end inside
  // quotes into LF.
  if (value.find('\n') != std::string_view::npos) return "holds a line break";
  const std::size_t length = static_cast<std::size_t>(store::field_length(field));
  if (!fitting.strict && cut_to_fit(field)) cut(bytes, length, changes);
  if (std::string why = entries::refusal(field, bytes); !why.empty()) return why;
  b.field[field] = bytes;
  // Most values need nothing: what would tell of it is not made for them.
  if (changes.any())
    note(fitting, changes, "cut to the " + std::to_string(length) + " characters of the field",
         text::cp437_to_utf8(bytes));
  return {};
}

// Stores the one-character code of the list item, the form exported_value turns back into the
// item's name. An empty value clears the field.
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
      // Items count from 1 while the list counts from 0, hence k + 1; exported_value takes the 1
      // off again.
      b.field[c.field] = std::string(1, app::item_code(static_cast<int>(k) + 1));
      return {};
    }
    // Names are gathered along the way so that a value matching nothing can be answered with the
    // whole list.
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
  // The size is tested first so that places 4 and 7 exist, and number_at below depends on the
  // digit tests made here.
  if (value.size() != 10 || value[4] != '-' || value[7] != '-' || !digits(value, 0, 4) ||
      !digits(value, 5, 2) || !digits(value, 8, 2))
    return "is not a date written YYYY-MM-DD";
  const int year = number_at(value, 0, 4), month = number_at(value, 5, 2),
            day = number_at(value, 8, 2);
  // The form takes 29 February before the year is typed; here the year is known.
  const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
  if (!entries::valid_month_day(month, day) || (month == 2 && day == 29 && !leap))
    return "is not a day of the calendar";
  // Outside this range the two stored digits would read back as another year: 1979 would be stored
  // as 79 and exported as 2079.
  if (year < kFirstYear || year >= kFirstYear + 100)
    return "lies outside the years " + std::to_string(kFirstYear) + " to " +
           std::to_string(kFirstYear + 99) + " that a Last Seen date can hold";
  // 1985-03-15 is stored as 03/15/85.
  b.field[c.field] = std::string(value.substr(5, 2)) + "/" + std::string(value.substr(8, 2)) + "/" +
                     std::string(value.substr(2, 2));
  return {};
}

// Splits the value at LF, fits each line on its own and writes all the description fields at once,
// after every line has passed. A refusal therefore leaves the old description whole.
std::string import_description(std::string_view value, store::RecordBuffer& b, Fitting& fitting) {
  std::vector<std::string> lines;
  Changes changes;
  for (std::size_t from = 0;;) {
    std::size_t end = value.find('\n', from);
    std::string bytes;
    // The last line has no LF after it, so its length is npos, which substr takes as the rest. An
    // empty value makes one empty line, which is dropped below, and the description ends up
    // cleared.
    std::string_view line = value.substr(from, end == std::string_view::npos ? end : end - from);
    if (std::string why = cp437_of(line, bytes, fitting, changes); !why.empty()) return why;
    if (!fitting.strict) cut(bytes, store::kDescriptionLength, changes);
    lines.push_back(bytes);
    if (end == std::string_view::npos) break;
    from = end + 1;
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  constexpr int kLines = store::kLastDescription - store::kFirstDescription + 1;
  if (static_cast<int>(lines.size()) > kLines) {
    if (fitting.strict)
      return "has more than the " + std::to_string(kLines) + " lines of a description";
    // Dropping the surplus can leave empty lines at the end that had text only below them, so the
    // trimming is repeated.
    lines.resize(kLines);
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    changes.cut = true;
  }
  for (std::size_t k = 0; k < lines.size(); ++k) {
    // The field number selects the rules for this line; the line number in the message counts from
    // 1.
    std::string why = entries::refusal(store::kFirstDescription + static_cast<int>(k), lines[k]);
    if (!why.empty()) return "has a line " + std::to_string(k + 1) + " that " + why;
  }
  if (changes.any()) {
    std::string kept;
    for (std::size_t k = 0; k < lines.size(); ++k)
      kept += (k ? "\n" : "") + text::cp437_to_utf8(lines[k]);
    note(fitting, changes,
         "cut to the " + std::to_string(kLines) + " lines of " +
             std::to_string(store::kDescriptionLength) + " characters of a description",
         kept);
  }
  // Grows the list back to the full number of lines, so that fields below a short description are
  // emptied and do not keep old text.
  lines.resize(kLines);
  for (int k = 0; k < kLines; ++k) b.field[store::kFirstDescription + k] = std::move(lines[k]);
  return {};
}

// The first of several names, as a film site lists the directors of a film.
std::string import_first_name(int field, std::string_view value, store::RecordBuffer& b,
                              Fitting& fitting) {
  // Without a comma find gives npos and substr takes the whole value. Blanks are removed after the
  // split, so "A , B" gives "A".
  return import_text(field, without_blanks(value.substr(0, value.find(','))), b, fitting);
}

std::string import_genres(const app::Tables& tables, std::string_view value,
                          store::RecordBuffer& b) {
  // An item of 0 means no category was found. The field is then cleared and the value is not
  // refused, unlike a name unknown to import_choice.
  const int item = genre_category(tables, value);
  b.field[store::kCategory] = item ? std::string(1, app::item_code(item)) : "";
  return {};
}

// A number of digits with at most one "." among them.
bool decimal(std::string_view t, double& v) {
  // Forms such as "7", "7." and ".5" pass. v is set only on success.
  if (t.empty() || t == "." || std::count(t.begin(), t.end(), '.') > 1) return false;
  for (char c : t)
    if (c != '.' && (c < '0' || c > '9')) return false;
  v = text::value(t);
  return true;
}

// A rating of another scale as stars: from 1 to 10 halved, from 0.5 to 5 as it is, each
// rounded half up; the scale's steps are whole points and half points.
std::string import_points(const Column& c, std::string_view value, store::RecordBuffer& b) {
  value = without_blanks(value);
  if (value.empty()) {
    b.field[c.field].clear();
    return {};
  }
  const bool ten = c.kind == ColumnKind::kTenPoints;
  double v = 0;
  // Both steps are powers of two, so the division below is exact and comparing with floor reliably
  // finds values between steps: 7.5 of ten is refused, 2.5 of five is taken.
  const double step = ten ? 1 : 0.5, most = ten ? 10 : 5;
  if (!decimal(value, v) || v < step || v > most || std::floor(v / step) != v / step)
    return ten ? "is not a rating from 1 to 10" : "is not a rating from 0.5 to 5 in halves";
  // 7 of ten gives 3.5 and is stored as 4; 1 of ten gives 0.5 and is stored as 1. The lowest
  // accepted rating of either scale gives 1 star and the highest 5, so the result is never 0.
  const double stars = ten ? v / 2 : v;
  b.field[c.field] = std::to_string(static_cast<int>(std::floor(stars + 0.5)));
  return {};
}

// Tags as a description line of their own, after the lines that hold text.
std::string import_tags(std::string_view value, store::RecordBuffer& b, Fitting& fitting) {
  if (without_blanks(value).empty()) return {};
  // The scan runs through all the lines and keeps the place after the last one with text, so an
  // empty line between two lines of text is not filled. Only what the buffer holds at this moment
  // counts.
  int line = store::kFirstDescription;
  for (int f = store::kFirstDescription; f <= store::kLastDescription; ++f)
    if (!text::is_blank(b.field[f])) line = f + 1;
  // Text on the last line pushes the place one past the end, which must be caught before it is
  // used as a field number.
  if (line > store::kLastDescription) return "finds no description line left to hold them";
  // The tags then obey the rules of a single text field: a line break is refused, and loose
  // fitting cuts them to one line.
  return import_text(line, value, b, fitting);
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
      // The code comes from the stored record and may name no item, so the range is checked before
      // it indexes the list.
      if (item < 1 || item > static_cast<int>(list.size()))
        return odd(c, code, "a code that names no item of its list");
      return {Kind::kText, list[item - 1], {}};
    }
    case ColumnKind::kYesNo:
    case ColumnKind::kHotList: {
      const std::string letter = trimmed(r.field(c.field));
      if (letter == "Y" || letter == "N") return boolean(letter == "Y");
      if (!letter.empty()) return odd(c, letter, "neither Y nor N");
      // An unset Hot List field means no, matching the "N" that import_yes_no stores for an empty
      // value; an unset field of the other kind stays without a value.
      if (c.kind == ColumnKind::kHotList) return boolean(false);
      return {Kind::kNothing, {}, {}};
    }
    case ColumnKind::kDate:
      return date_value(c, r.field(c.field));
    case ColumnKind::kDescription:
      return description_value(r);
    default:  // the columns of other programs are never exported
      return {};
  }
}

std::string import_value(const app::Tables& tables, const Column& c, std::string_view value,
                         store::RecordBuffer& b, Fitting& fitting) {
  switch (c.kind) {
    // These columns are accepted without a complaint and leave the record as it is; the entry
    // number is supplied to exported_value by its caller and not read from a field.
    case ColumnKind::kEntryNumber:
    case ColumnKind::kTitleType:
      return {};
    case ColumnKind::kText:
      return import_text(c.field, value, b, fitting);
    case ColumnKind::kChoice:
      return import_choice(tables, c, value, b);
    case ColumnKind::kYesNo:
    case ColumnKind::kHotList:
      return import_yes_no(c, value, b);
    case ColumnKind::kDate:
      return import_date(c, value, b);
    case ColumnKind::kDescription:
      return import_description(value, b, fitting);
    case ColumnKind::kFirstName:
      return import_first_name(c.field, value, b, fitting);
    case ColumnKind::kGenres:
      return import_genres(tables, value, b);
    case ColumnKind::kTenPoints:
    case ColumnKind::kFivePoints:
      return import_points(c, value, b);
    case ColumnKind::kTags:
      return import_tags(value, b, fitting);
  }
  return {};
}

// Looks for the words anywhere and in any letter case, so "tvMiniSeries" and "TV Episode" both
// match.
bool series_or_episode(std::string_view title_type) {
  const std::string t = text::upper_cased(title_type);
  return t.find("SERIES") != std::string::npos || t.find("EPISODE") != std::string::npos;
}

// The pointer leads into the kColumns table itself, so callers do not own it; nullptr means no
// such name.
const Column* our_column_named(std::string_view name) {
  name = without_blanks(name);
  for (const Column& c : kColumns)
    if (same_letters(name, c.name)) return &c;
  return nullptr;
}

// Our own columns are tried first, so a name that stands in both tables means ours.
const Column* column_named(std::string_view name) {
  if (const Column* ours = our_column_named(name)) return ours;
  name = without_blanks(name);
  for (const Column& c : kOtherColumns)
    if (same_letters(name, c.name)) return &c;
  return nullptr;
}

// Only the letters a to z are folded, by the 32 that separates them from A to Z in ASCII. Other
// bytes must be equal, so accented letters in UTF-8 match only in the same case.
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

// Removes spaces and tabs but not line ends. The result is a view into the caller's text and must
// not outlive it; a text of blanks alone gives an empty view.
std::string_view without_blanks(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
  return t;
}

}  // namespace maint
