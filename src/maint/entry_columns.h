#pragma once
// An entry as other programs see it: sixteen named columns in UTF-8, the entry number first,
// the coded fields by the names of their value lists, Video and Hot List as true or false, Last
// Seen as a date YYYY-MM-DD and the nine description lines as one text of lines. The export
// turns a record into these values, the import turns them back into the fields of a record,
// each checked as the entry form checks what is typed.

#include <iterator>
#include <string>
#include <string_view>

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

// Puts a column's value, as another program wrote it, into the fields of b; the reason why it
// cannot be taken (with the value), or an empty text. The fields are set only when it is
// taken.
std::string import_value(const app::Tables& tables, const Column& c, std::string_view value,
                         store::RecordBuffer& b);

// The column of that name, matched without regard to case; nullptr for none.
const Column* column_named(std::string_view name);

}  // namespace maint
