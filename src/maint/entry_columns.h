#pragma once
// An entry as other programs see it: sixteen named columns in UTF-8, the entry number first,
// the coded fields by the names of their value lists, Video and Hot List as true or false, Last
// Seen as a date YYYY-MM-DD and the nine description lines as one text of lines. The export
// turns a record into these values, the import turns them back into the fields of a record,
// each checked as the entry form checks what is typed.

#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "app/tables.h"
#include "store/record_view.h"

namespace maint {

enum class ColumnKind {
  kEntryNumber,  // written by the export, passed over by the import
  kText,         // the field's text as it stands, trailing blanks cut
  kChoice,       // a value list's item, by its name
  kYesNo,        // Video: true, false or nothing
  kHotList,      // true or false
  kDate,         // Last Seen
  kDescription,  // the nine description lines, each ended by a line break but the last
  // Columns of other programs' exports, which only the import reads:
  kFirstName,   // names separated by commas, of which the first goes in
  kGenres,      // genres separated by commas, the first that names a category (maint/genres.h)
  kTenPoints,   // a rating from 1 to 10, halved into the stars
  kFivePoints,  // a rating from 0.5 to 5 in halves, rounded into the stars
  kTags,        // a description line after those of the Description column
  kTitleType,   // a row of a series or an episode is left out
};

struct Column {
  std::string_view name;
  int field;  // the first field the column holds (0 for the entry number)
  ColumnKind kind;
};

inline constexpr Column kColumns[] = {
    {"Entry Number", 0, ColumnKind::kEntryNumber},
    {"Title", store::kTitle, ColumnKind::kText},
    {"Year", store::kYear, ColumnKind::kText},
    {"Director", store::kDirector, ColumnKind::kText},
    {"Category", store::kCategory, ColumnKind::kChoice},
    {"Male Lead", store::kMaleLead, ColumnKind::kText},
    {"Female Lead", store::kFemaleLead, ColumnKind::kText},
    {"Awards", store::kAwards, ColumnKind::kChoice},
    {"Rated", store::kRated, ColumnKind::kChoice},
    {"Star Rating", store::kStarRating, ColumnKind::kText},
    {"Minutes", store::kMinutes, ColumnKind::kText},
    {"Video", store::kVideo, ColumnKind::kYesNo},
    {"Last Seen", store::kLastSeen, ColumnKind::kDate},
    {"ID", store::kId, ColumnKind::kText},
    {"Description", store::kFirstDescription, ColumnKind::kDescription},
    {"Hot List", store::kHotList, ColumnKind::kHotList},
};
inline constexpr int kColumnCount = static_cast<int>(std::size(kColumns));

// The columns of the two exports people most often bring, a film site's ratings or list export
// and a diary site's diary, by the names those give them. Title and Year they name as we do.
inline constexpr Column kOtherColumns[] = {
    {"Name", store::kTitle, ColumnKind::kText},
    {"Directors", store::kDirector, ColumnKind::kFirstName},
    {"Runtime (mins)", store::kMinutes, ColumnKind::kText},
    {"Genres", store::kCategory, ColumnKind::kGenres},
    {"Your Rating", store::kStarRating, ColumnKind::kTenPoints},
    {"Rating", store::kStarRating, ColumnKind::kFivePoints},
    {"Watched Date", store::kLastSeen, ColumnKind::kDate},
    {"Tags", store::kFirstDescription, ColumnKind::kTags},
    {"Title Type", 0, ColumnKind::kTitleType},
};

// A value as it is exported.
struct ColumnValue {
  enum class Kind { kText, kNumber, kBoolean, kNothing };
  Kind kind = Kind::kText;
  std::string text;  // UTF-8 (kText), the digits (kNumber), "true" or "false" (kBoolean)
  // Why the stored value is not one the entry form gives the field, when it is not; it is then
  // exported as the text it is.
  std::string oddity;
};

// Column c of entry n, whose record is r.
ColumnValue exported_value(const app::Tables& tables, const Column& c, int n,
                           const store::RecordView& r);

// How a value that does not fit its field as it stands is taken: refused, as the entry form
// refuses what it cannot hold, when the fitting is strict; otherwise made to fit, as the form
// and the text imports make what is typed or read fit, each change noted. Text longer than its
// field is cut to the field (a number never is: cut, it would be another number), and a
// character that code page 437 cannot hold is written as the nearest one it holds.
struct Fitting {
  bool strict = false;
  struct Note {
    bool cut = false;  // else characters written as their nearest
    std::string what;  // what was done, in words
    std::string kept;  // the value as it went in, UTF-8
  };
  std::vector<Note> notes;
};

// Puts a column's value, as another program wrote it, into the fields of b; the reason why it
// cannot be taken (with the value), or an empty text. The fields are set, and the changes that
// made the value fit noted, only when it is taken. A Tags column takes the first description
// line after the last one that holds text.
std::string import_value(const app::Tables& tables, const Column& c, std::string_view value,
                         store::RecordBuffer& b, Fitting& fitting);

// True for a Title Type that names a series or an episode of one.
bool series_or_episode(std::string_view title_type);

// The column of that name, matched without regard to case, among ours and then those of other
// programs (kOtherColumns); nullptr for none.
const Column* column_named(std::string_view name);
// The same among ours only.
const Column* our_column_named(std::string_view name);

// Two names alike but for the case of their letters a to z.
bool same_letters(std::string_view a, std::string_view b);
// The text without the blanks and tabs around it.
std::string_view without_blanks(std::string_view t);

}  // namespace maint
