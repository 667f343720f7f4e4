#pragma once
// The one-line form of an entry that the List view shows and list printing prints: cells of
// fixed width, one blank between them, laid out for the field of the order the entries come in
// (the Title layout for entry-number order), and the column heading over such lines.

#include <string>
#include <string_view>
#include <vector>

#include "app/tables.h"
#include "store/record_buffer.h"

namespace entries {

inline constexpr int kListLineLength = 76;  // every list line is kept padded to this

// The list line of the entry in b for the field of an order (tables.order_field), padded with
// blanks to 76 characters.
std::string list_line(const app::Tables& tables, int order_field, const store::RecordBuffer& b);
// The stars a Star Rating value stands for, held to 0..5 whatever the record holds.
int star_count(std::string_view value);
// The line of a found entry that was deleted from the views, padded the same way.
std::string deleted_list_line();

struct HeadingName {
  std::string_view name;
  int column;  // where its cells start, the line's first character being column 3
};
// The names of the column heading for the field of an order, in column order.
std::vector<HeadingName> column_heading(int order_field);
// The column heading as text from column 3: each name at its column.
std::string column_heading_line(int order_field);

}  // namespace entries
