/*
 * Marks entries in a test program and checks the list, its count and the screen, below the limit
 * and at it.
 */
#include "entries/mark_entry.h"

#include <gtest/gtest.h>

#include "entries/program.h"
#include "screen/screen.h"
#include "store/test_program.h"

using TestProgram = TestProgramOf<entries::Program>;

namespace {

TEST(MarkEntry, TheSameEntryTwiceTakesTwoPlaces) {
  TestProgram p;
  auto& st = p.app.entries;
  // The repeated 7 would expose a list that dropped duplicates or sorted its numbers.
  for (int n : {7, 3, 7}) {
    st.current_entry = n;
    entries::mark_entry(p.app);
  }
  EXPECT_EQ(st.marks, (std::vector<int>{7, 3, 7}));
  EXPECT_EQ(st.number_of_marks, 3);
  EXPECT_EQ(p.text(10, 70, 75), "Marked");
  EXPECT_EQ(p.attr(10, 70), screen_testing::role(8, p.app.screen.colour_flag));
}

TEST(MarkEntry, The201stMarkShowsTheLimitAndMarksNothing) {
  TestProgram p;
  auto& st = p.app.entries;
  for (int n = 1; n <= 200; ++n) {
    st.current_entry = n;
    entries::mark_entry(p.app);
  }
  const std::vector<int> marks = st.marks;
  st.current_entry = 500;
  // The refusal waits for a key, so one is queued beforehand; the final check that none is pending
  // shows it was read.
  p.keys({"x"});
  entries::mark_entry(p.app);
  EXPECT_EQ(st.number_of_marks, 200);
  EXPECT_EQ(st.marks, marks);
  EXPECT_EQ(p.text(22, 21, 56), "No more entries may be marked. Press");
  EXPECT_EQ(p.text(23, 21, 41), "any key to continue: ");
  EXPECT_EQ(p.keyboard.pending(), 0u);
}

}  // namespace
