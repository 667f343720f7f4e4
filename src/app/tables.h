#pragma once
// The built-in tables: where each field of an entry is shown, the value lists and their codes,
// the order names with the field each order uses and the subdirectory help text.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/record_buffer.h"

namespace app {

// Where a field is shown on the entry form; its length is the record layout's.
struct FieldInfo {
  std::string label;
  int row = 0;
  int label_col = 0;
  int value_col = 0;
};

struct Tables {
  std::array<FieldInfo, store::kFields> fields;
  std::vector<std::string> categories, awards, ratings;
  std::array<std::string, 9> order_names;
  std::array<int, 9> order_field{};  // the field each order uses (0 for the entry number)
  std::array<std::string, 6> subdirectory_help;

  // The value list that field 4, 7 or 8 offers; empty for other fields.
  const std::vector<std::string>& value_list(int field) const;
  // The name a code stands for in the value list of field 4, 7 or 8; empty for a blank code and
  // for one outside the list (a record imported or damaged may hold any byte).
  std::string_view code_name(int field, char code) const;
  // The name of item 1.. of that value list; empty for an item outside it.
  std::string_view item_name(int field, int item) const;
};

Tables build_tables();

// A value list's code for item 1..: "1".."9", then "A" for 10, "B" for 11, ...
char item_code(int item);
// The item a code stands for: a digit gives its value, a letter its code minus 55; 0 otherwise.
int code_item(char code);

}  // namespace app
