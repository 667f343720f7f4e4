/*
 * Builds fixed-width list lines and their column heading from one shared set of cells per order,
 * so that the names stand over the cells they belong to. An order field picks the cells; list_line
 * turns each into text and fits it to its width, while column_heading adds up the same widths to
 * find the columns. A width changed in a layout therefore moves both.
 */
#include "entries/list_line.h"

#include <algorithm>

#include "store/record_layout.h"
#include "text/text.h"

namespace entries {
namespace {

constexpr int kFirstColumn = 3;
constexpr int kMaxStars = 5;

struct Cell {
  int field;
  int width;
};

// The cells of each layout, in order.
const std::vector<Cell> kTitleLayout = {{store::kTitle, 37},
                                        {store::kYear, 4},
                                        {store::kCategory, 12},
                                        {store::kRated, 4},
                                        {store::kStarRating, 5}};
const std::vector<Cell> kYearLayout = {{store::kYear, 4},
                                       {store::kTitle, 37},
                                       {store::kCategory, 12},
                                       {store::kRated, 4},
                                       {store::kStarRating, 5}};
const std::vector<Cell> kCategoryLayout = {{store::kCategory, 12},
                                           {store::kTitle, 37},
                                           {store::kYear, 4},
                                           {store::kRated, 4},
                                           {store::kStarRating, 5}};

// A name first and a shorter title, for the Director and the two lead orders.
std::vector<Cell> name_layout(int name_field) {
  // The widths 16, 31, 4, 11, 4 and 5 with five blanks between them make exactly 76, the whole
  // list line; a wider cell would push the stars off its end.
  return {{name_field, 16},       {store::kTitle, 31}, {store::kYear, 4},
          {store::kCategory, 11}, {store::kRated, 4},  {store::kStarRating, 5}};
}

std::vector<Cell> layout(int order_field) {
  switch (order_field) {
    case store::kYear:
      return kYearLayout;
    case store::kCategory:
      return kCategoryLayout;
    case store::kDirector:
    case store::kMaleLead:
    case store::kFemaleLead:
      return name_layout(order_field);
    default:
      return kTitleLayout;
  }
}

std::string_view heading_name(int field) {
  switch (field) {
    case store::kYear:
      return "YEAR";
    case store::kDirector:
      return "DIRECTOR";
    case store::kCategory:
      return "CATEGORY";
    case store::kMaleLead:
      return "MALE LEAD";
    case store::kFemaleLead:
      return "FEMALE LEAD";
    case store::kRated:
      return "RAT.";
    case store::kStarRating:
      return "STARS";
    default:
      return "TITLE";
  }
}

std::string cell_text(const app::Tables& t, int field, const std::string& value) {
  // An empty value counts as a blank code, as a field padded with blanks would.
  const char code = value.empty() ? ' ' : value[0];
  switch (field) {
    case store::kCategory:
      return std::string(t.code_name(field, code));
    case store::kRated:
      return std::string(t.item_name(field, static_cast<int>(text::value(value))));
    case store::kStarRating:
      return std::string(static_cast<std::size_t>(star_count(value)), '*');
    default:
      return value;
  }
}

}  // namespace

std::string list_line(const app::Tables& tables, int order_field, const store::RecordBuffer& b) {
  std::string line;
  for (const Cell& c : layout(order_field)) {
    if (!line.empty()) line += ' ';
    line += text::fit(cell_text(tables, c.field, b.field[c.field]), c.width);
  }
  return text::fit(line, kListLineLength);
}

int star_count(std::string_view value) {
  // Clamped while still a double, so a huge value is never converted to an int that cannot hold
  // it: 9 gives 5, 3 stays 3.
  return static_cast<int>(std::clamp(text::value(value), 0.0, static_cast<double>(kMaxStars)));
}

std::string deleted_list_line() {
  return text::fit("**Deleted**", kListLineLength);
}

std::vector<HeadingName> column_heading(int order_field) {
  std::vector<HeadingName> names;
  int column = kFirstColumn;
  for (const Cell& c : layout(order_field)) {
    names.push_back({heading_name(c.field), column});
    // The 1 is the blank between cells: in Title order the 37-place title at column 3 puts the
    // year at 3 + 37 + 1 = 41.
    column += c.width + 1;
  }
  return names;
}

std::string column_heading_line(int order_field) {
  std::string line;
  for (const HeadingName& h : column_heading(order_field)) {
    // resize can also shorten, so a name must not run past the next name's column or it would be
    // cut. In Year order YEAR is padded to 5 characters and TITLE follows at column 8.
    line.resize(static_cast<std::size_t>(h.column - kFirstColumn), ' ');
    line += h.name;
  }
  return line;
}

}  // namespace entries
