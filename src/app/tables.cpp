/*
 * Fills the built-in tables in one pass and answers lookups in them. A code goes through code_item
 * to an item number, and item_name checks that number against the list value_list picks, so a code
 * outside the list ends as an empty name. Items count from 1, which leaves 0 free to mean no item.
 */
#include "app/tables.h"

namespace app {
namespace {

// Label, row, label column, value column of fields 1..13, then Hot List.
struct Row {
  const char* label;
  int row, label_col, value_col;
};
// In field number order, since build_tables takes row f - 1 for field f: the fourth row, Category,
// becomes field 4. The loop there needs all thirteen rows.
const Row kFieldRows[] = {
    {"Title:", 3, 2, 19},     {"Year:", 3, 57, 67},     {"Director:", 4, 2, 19},
    {"Category:", 4, 53, 67}, {"Male Lead:", 5, 2, 19}, {"Female Lead:", 6, 2, 19},
    {"Awards:", 7, 2, 19},    {"Rated:", 7, 57, 68},    {"Star Rating:", 8, 2, 19},
    {"Minutes:", 8, 29, 42},  {"Video:", 8, 57, 68},    {"Last Seen:", 9, 2, 19},
    {"ID:", 9, 57, 68},
};
const Row kHotListRow = {"Hot List: ", 1, 3, 3};

FieldInfo info(const Row& r) {
  return FieldInfo{r.label, r.row, r.label_col, r.value_col};
}

}  // namespace

const std::vector<std::string>& Tables::value_list(int field) const {
  // Static because the caller gets a reference, which must outlive the call.
  static const std::vector<std::string> kNone;
  switch (field) {
    case store::kCategory:
      return categories;
    case store::kAwards:
      return awards;
    case store::kRated:
      return ratings;
    default:
      return kNone;
  }
}

std::string_view Tables::code_name(int field, char code) const {
  return item_name(field, code_item(code));
}

std::string_view Tables::item_name(int field, int item) const {
  const std::vector<std::string>& list = value_list(field);
  if (item < 1 || item > static_cast<int>(list.size())) return {};
  // The view points into the table's own string, so it holds only while that list is left
  // unchanged.
  return list[static_cast<std::size_t>(item - 1)];
}

Tables build_tables() {
  Tables t;
  for (int f = 1; f <= 13; ++f) t.fields[f] = info(kFieldRows[f - 1]);
  // The description lines have no label and take rows 11 to 19: field 14 gives 14 - 3 = 11.
  for (int f = store::kFirstDescription; f <= store::kLastDescription; ++f)
    t.fields[f] = FieldInfo{"", f - 3, 2, 7};
  t.fields[store::kHotList] = info(kHotListRow);

  // A name's position decides its code, so a name inserted in the middle would change what the
  // later codes mean. Other, item 11, has code B.
  t.categories = {"Adventure", "Comedy", "Drama",    "Fantasy", "Horror", "Kids",
                  "Musical",   "Sci-Fi", "Suspense", "Western", "Other"};
  t.awards = {"Oscar", "Nomination"};
  t.ratings = {"G", "PG", "PG13", "R", "X", "NR"};

  t.order_names = {"Entry", "Title",    "Director",     "Male lead",     "Female lead",
                   "Year",  "Category", "Entry Number", "Marked Entries"};
  // Paired with order_names by position: position 5, Year, gives field 2.
  t.order_field = {0,
                   store::kTitle,
                   store::kDirector,
                   store::kMaleLead,
                   store::kFemaleLead,
                   store::kYear,
                   store::kCategory,
                   store::kTitle,
                   store::kTitle};

  t.subdirectory_help = {"If you are using a floppy disk, you are most likely not using",
                         "subdirectories and should leave this blank by pressing <Return>.",
                         "If you are using a hard disk, you probably are using subdirectories.",
                         "(You must have already created the subdirectory.)  If so, enter the",
                         "name of a valid subdirectory if different from the subdirectory that",
                         "you started the program from:"};
  return t;
}

// Reaches Z at item 35; code_item cannot turn a higher item back.
char item_code(int item) {
  return item <= 9 ? static_cast<char>('0' + item) : static_cast<char>('A' + item - 10);
}

// Undoes item_code and takes small letters too: b becomes B, and 66 - 55 gives 11.
int code_item(char code) {
  if (code >= '1' && code <= '9') return code - '0';
  if (code >= 'a' && code <= 'z') code = static_cast<char>(code - 32);
  if (code >= 'A' && code <= 'Z') return code - 55;
  return 0;
}

}  // namespace app
