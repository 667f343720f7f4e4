/*
 * Types keys into the form's range lines in search mode and compares what they leave behind: the
 * field's text, the low and high numbers, the beeps, the shown text and the screen. Every row of a
 * table gets a Form of its own, so nothing carries over between rows. The last test stops its
 * input halfway, to look at the line while the high value is still being asked for.
 */
#include "entries/criteria_ranges.h"

#include <gtest/gtest.h>

#include "entries/form_testing.h"

namespace {

using namespace entries_testing;
using RangeOf = entries::Range entries::CriteriaRanges::*;

// A `col` of 0 skips the screen check. `text` can be empty although there is a range: a lone star
// rating of 3 gives 3 to 3, but that field keeps its high value, and none was typed.
struct Case {
  int line;
  std::string typed;
  std::string text;  // left in the field
  double low, high;
  int beeps;
  int col = 0;  // where the row of the field shows `shown`
  std::string shown = {};
};

RangeOf range_of(int line) {
  switch (line) {
    case 2:
      return &entries::CriteriaRanges::year;
    case 8:
      return &entries::CriteriaRanges::rated;
    case 9:
      return &entries::CriteriaRanges::star_rating;
    case 10:
      return &entries::CriteriaRanges::minutes;
    default:
      return &entries::CriteriaRanges::last_seen;
  }
}

TEST(CriteriaRanges, LowToHigh) {
  // In the minutes row 90, 60, 60, 0, 90, the first 60 is below 90, so it beeps and the whole line
  // starts over; 60 is then the low value, 0 is refused with a second beep, and only the high
  // value is asked again, giving 60 to 90. In the date rows 05/01/75 lies below the pivot and
  // counts as 1750501, after 12/31/99 at 991231.
  const Case cases[] = {
      {2, "1950" + R + "1960" + R, "1950 to 1960", 1950, 1960, 0, 67, "1950 to 1960  "},
      {2, "1950" + R + R, "1950", 1950, 1950, 0, 67, "1950         "},
      {2, "1950" + R + "1950" + R, "1950", 1950, 1950, 0},
      {2, "1950" + R + "1940" + R + "1930" + E + "1940" + E, "1930 to 1940", 1930, 1940, 1},
      {2, "0" + R + R, "", 0, 0, 0, 67, "            "},
      {2, R, "", 0, 0, 0},
      {2, "1950" + C + "1960" + R, "1950 to 1960", 1950, 1960, 0},  // the high is still asked
      {8, "24", "4", 2, 4, 0, 68, "PG to R "},
      {8, "2" + R, "", 2, 2, 0, 68, "PG      "},
      {8, "22", "2", 2, 2, 0},
      {8, "42" + std::string("1") + E, "", 1, 1, 0},  // below the low: again, no beep
      {8, E, "", 0, 0, 0},
      {9, "2" + R + "4" + R, "4", 2, 4, 0, 19, "2 to 4 "},
      {9, "3" + R + R, "", 3, 3, 0, 19, "3      "},
      {9, "6" + R + "3" + R + "1" + R + "3" + R + "6" + R + "2" + R + R, "", 2, 2, 3},
      {9, R, "", 0, 0, 0},
      {10, "0" + R + "90" + R, "0", 0, 90, 0, 42, "0   to 90   "},
      {10, "90" + R + R, "90", 90, 90, 0, 42, "90         "},
      {10, "0" + R + R, "", 0, 0, 0, 42, "          "},
      {10, "90" + R + "60" + R + "60" + R + "0" + R + "90" + R, "60", 60, 90, 2},
      {10, "-1" + R + "5" + R + R, "5", 5, 5, 1},
      {12, "123199" + R + "010105" + R, "01/01/05", 991231, 1050101, 0, 19, "12/31/99 to 01/01/05"},
      {12, "050175" + R + R, "", 1750501, 1750501, 0, 19, "05/01/75            "},
      {12, "050175" + R + "123199" + R + "123199" + R + "050175" + R, "05/01/75", 991231, 1750501,
       0},
      {12, E, "", 0, 0, 0},
  };
  for (const Case& c : cases) {
    Form f(entries::FormMode::kSearch);
    // Starts from a stale range, so a line that gives none must reset it to 0 and 0 to pass.
    f.ranges.*range_of(c.line) = {7, 8, "old"};
    f.edit(c.line, c.typed);
    SCOPED_TRACE("line " + std::to_string(c.line) + " typed " + c.typed);
    EXPECT_EQ(f.field(c.line), c.text);
    const entries::Range& r = f.ranges.*range_of(c.line);
    EXPECT_EQ(r.low, c.low);
    EXPECT_EQ(r.high, c.high);
    EXPECT_EQ(f.beeps(), c.beeps);
    EXPECT_EQ(f.left, 0u);
    int row = f.t.app.tables.fields[c.line].row;
    if (c.col) {
      // The last column is inclusive, hence the - 1. Trailing blanks in `shown` prove that "to"
      // and the unused places were wiped.
      EXPECT_EQ(f.t.text(row, c.col, c.col + static_cast<int>(c.shown.size()) - 1), c.shown);
    }
  }
}

// What a printout of the criteria shows of a range: both values, where the field's text keeps
// one; a rating by its codes.
TEST(CriteriaRanges, ShownWithBothValues) {
  const struct {
    int line;
    std::string typed, shown;
  } cases[] = {
      {2, "1950" + R + "1960" + R, "1950 to 1960"},
      {8, "24", "2 to 4"},
      {9, "2" + R + "4" + R, "2 to 4"},
      {9, "3" + R + R, "3"},
      {10, "0" + R + "90" + R, "0 to 90"},
      {12, "123199" + R + "010105" + R, "12/31/99 to 01/01/05"},
      {9, R, ""},
  };
  for (const auto& c : cases) {
    Form f(entries::FormMode::kSearch);
    f.edit(c.line, c.typed);
    // The pointer is used unchecked, so each line in the table must be one that takes a range.
    EXPECT_EQ(entries::range_of(f.ranges, c.line)->shown, c.shown) << c.line << " " << c.typed;
  }
  EXPECT_EQ(entries::range_of(entries::CriteriaRanges{}, store::kTitle), nullptr);
}

// The word "to" goes where the high value is typed next to it.
TEST(CriteriaRanges, ToBeforeTheHighValue) {
  struct Place {
    int line;
    std::string typed;
    int row, col;
    std::string shown;
  } places[] = {
      {2, "1950" + R, 3, 67, "1950 to ****"},
      {8, "3", 7, 68, "PG13 to "},
      {9, "3" + R, 8, 19, "3 to *"},
      {10, "0" + R, 8, 42, "0   to ***"},
      {12, "123199" + R, 9, 19, "12/31/99 to **/**/**"},
  };
  for (const Place& p : places) {
    Form f(entries::FormMode::kSearch);
    // The keys run out at the high value and edit throws, which leaves the screen as it was at
    // that moment.
    EXPECT_ANY_THROW(f.edit(p.line, p.typed));
    EXPECT_EQ(f.t.text(p.row, p.col, p.col + static_cast<int>(p.shown.size()) - 1), p.shown)
        << f.t.dump();
  }
}

}  // namespace
