/*
 * Checks list lines and headings against text written out by hand, using an entry whose fields are
 * padded to their full length. One test keeps the entry and varies the order field, the next keeps
 * Title order and varies the codes, and the last compares heading names together with their
 * columns.
 */
#include "entries/list_line.h"

#include <gtest/gtest.h>

#include "store/record_layout.h"
#include "text/text.h"

namespace {

const app::Tables kTables = app::build_tables();

// An entry as a read gives it: every field padded to its length.
store::RecordBuffer entry(const std::string& title, const std::string& year,
                          const std::string& director, const std::string& category,
                          const std::string& rated, const std::string& stars) {
  store::RecordBuffer b;
  // Blanks go in first so that fields a test does not set still have their full length; field 0 is
  // left as constructed.
  for (int f = 1; f < store::kFields; ++f) b.field[f] = std::string(store::field_length(f), ' ');
  auto put = [&](int f, const std::string& v) {
    b.field[f] = text::fit(v, store::field_length(f));
  };
  put(store::kTitle, title);
  put(store::kYear, year);
  put(store::kDirector, director);
  put(store::kCategory, category);
  put(store::kMaleLead, "BOGART, HUMPHREY");
  put(store::kFemaleLead, "BERGMAN, INGRID");
  put(store::kRated, rated);
  put(store::kStarRating, stars);
  return b;
}

// One entry goes through several orders, so only the sequence and the widths of the cells differ.
// The male lead's name fills its 16 places exactly, the female lead's leaves one blank, and the
// director's loses its last word.
TEST(ListLine, CellsOfEveryLayout) {
  const store::RecordBuffer b =
      entry("CASABLANCA", "1942", "CURTIZ, MICHAEL ANTHONY", "3", "2", "3");
  struct Case {
    int order_field;
    std::string cells;  // without the padding to 76
  };
  const Case cases[] = {
      {0, text::fit("CASABLANCA", 37) + " 1942 Drama        PG   ***  "},
      {store::kTitle, text::fit("CASABLANCA", 37) + " 1942 Drama        PG   ***  "},
      {store::kYear, "1942 " + text::fit("CASABLANCA", 37) + " Drama        PG   ***  "},
      {store::kCategory, "Drama        " + text::fit("CASABLANCA", 37) + " 1942 PG   ***  "},
      // Names are cut to 16 places, and the title to 31 beside them.
      {store::kDirector,
       "CURTIZ, MICHAEL  " + text::fit("CASABLANCA", 31) + " 1942 Drama       PG   ***  "},
      {store::kMaleLead,
       "BOGART, HUMPHREY " + text::fit("CASABLANCA", 31) + " 1942 Drama       PG   ***  "},
      {store::kFemaleLead,
       "BERGMAN, INGRID  " + text::fit("CASABLANCA", 31) + " 1942 Drama       PG   ***  "},
  };
  for (const Case& c : cases) {
    std::string line = entries::list_line(kTables, c.order_field, b);
    EXPECT_EQ(line.size(), 76u);
    EXPECT_EQ(line, text::fit(c.cells, 76)) << "order field " << c.order_field;
  }
  // In a name layout the stars start after 71 characters, so three of them end at 74 and just two
  // blanks of the 76 trail.
  EXPECT_EQ(text::trim_right(entries::list_line(kTables, store::kDirector, b)).size(), 74u);
}

// Codes outside their lists, no codes and star values out of range give blanks or the nearest
// count of stars, never a fault.
TEST(ListLine, CategoryRatedAndStarsCells) {
  struct Case {
    const char *category, *rated, *stars;
    const char* cells;  // Category (12), Rated (4), Stars (5)
  };
  // Category C and rating 7 lie outside their lists and give blanks, 9 stars are held to 5, and a
  // small a names the same category as A.
  const Case cases[] = {
      {"A", "6", "5", "Western      NR   *****"}, {"B", "4", "1", "Other        R    *    "},
      {"C", "7", "9", "                  *****"}, {" ", " ", " ", "                       "},
      {"0", "A", "0", "                       "}, {"a", "1", "2", "Western      G    **   "},
  };
  for (const Case& c : cases) {
    std::string line = entries::list_line(kTables, store::kTitle,
                                          entry("X", "", "", c.category, c.rated, c.stars));
    // Title and Year, each with its blank, take the first 38 + 5 = 43 characters; the three cells
    // after them take 12 + 1 + 4 + 1 + 5 = 23.
    EXPECT_EQ(line.substr(43, 23), c.cells) << c.category << c.rated << c.stars;
  }
  EXPECT_EQ(entries::deleted_list_line(), text::fit("**Deleted**", 76));
}

TEST(ListLine, ColumnHeadings) {
  struct Case {
    int order_field;
    std::vector<entries::HeadingName> names;
  };
  const Case cases[] = {
      {0, {{"TITLE", 3}, {"YEAR", 41}, {"CATEGORY", 46}, {"RAT.", 59}, {"STARS", 64}}},
      {store::kYear, {{"YEAR", 3}, {"TITLE", 8}, {"CATEGORY", 46}, {"RAT.", 59}, {"STARS", 64}}},
      {store::kDirector,
       {{"DIRECTOR", 3},
        {"TITLE", 20},
        {"YEAR", 52},
        {"CATEGORY", 57},
        {"RAT.", 69},
        {"STARS", 74}}},
      {store::kCategory,
       {{"CATEGORY", 3}, {"TITLE", 16}, {"YEAR", 54}, {"RAT.", 59}, {"STARS", 64}}},
      {store::kMaleLead,
       {{"MALE LEAD", 3},
        {"TITLE", 20},
        {"YEAR", 52},
        {"CATEGORY", 57},
        {"RAT.", 69},
        {"STARS", 74}}},
      {store::kFemaleLead,
       {{"FEMALE LEAD", 3},
        {"TITLE", 20},
        {"YEAR", 52},
        {"CATEGORY", 57},
        {"RAT.", 69},
        {"STARS", 74}}},
  };
  for (const Case& c : cases) {
    std::vector<entries::HeadingName> got = entries::column_heading(c.order_field);
    // The test must stop here on a mismatch: the loop below indexes the expected names by the
    // count that came back.
    ASSERT_EQ(got.size(), c.names.size()) << c.order_field;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].name, c.names[i].name) << c.order_field;
      EXPECT_EQ(got[i].column, c.names[i].column) << c.order_field << " " << c.names[i].name;
    }
  }
  // The 33 blanks are the 32 places TITLE leaves of its 37 and the blank between cells; the 5 are
  // the 4 that CATEGORY leaves of 12 and one more.
  EXPECT_EQ(
      entries::column_heading_line(store::kYear),
      "YEAR TITLE" + std::string(33, ' ') + "CATEGORY" + std::string(5, ' ') + "RAT." + " STARS");
}

}  // namespace
