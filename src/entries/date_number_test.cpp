/*
 * Checks date numbers on both sides of the pivot: 12/31/79 becomes 1791231, 01/01/80 stays 800101,
 * and empty or blank dates give 0.
 */
#include "entries/date_number.h"

#include <gtest/gtest.h>

namespace {

TEST(DateNumber, YearsBelowTheCenturyPivotComeAfter99) {
  struct Case {
    const char* date;
    long number;
  } cases[] = {
      {"12/31/99", 991231},  {"01/01/80", 800101},  {"01/01/05", 1050101},
      {"05/01/75", 1750501}, {"12/31/79", 1791231}, {"", 0},
      {"        ", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(entries::date_number(c.date), c.number) << c.date;
}

}  // namespace
