/*
 * Feeds scripted keys to the index selection screen and to the index-off box, then checks the
 * rows, colours, flags and beeps they leave. The keys are queued before each call, because the
 * call itself consumes them and returns only when it is done.
 */
#include "store/index_selection.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "store/program.h"
#include "store/test_program.h"

using TestProgram = TestProgramOf<store::Program>;

namespace {

// A row of blanks gives npos, and npos + 1 wraps to 0, so the result is an empty string.
std::string trimmed(const std::string& row) {
  return row.substr(0, row.find_last_not_of(' ') + 1);
}

TEST(IndexSelection, TheScreenAndItsToggles) {
  TestProgram p;
  p.app.file.index_on = {0, 1, 0, 0, 0, 0, 0};  // chosen afresh: all start on
  // 3 is pressed twice and ends on again, while 5 and 6 are pressed once each and end off.
  p.keys({"3", "1", "7", "X", keys::f(1), "6", "3", "5", keys::kReturn});
  store::index_selection(p.app);

  EXPECT_EQ(trimmed(p.row(1)), std::string(33, ' ') + "INDEX SELECTION") << p.dump();
  EXPECT_EQ(p.attr(1, 34), screen_testing::role(2));
  EXPECT_EQ(p.text(4, 17, 21), "Index");
  EXPECT_EQ(p.text(4, 58, 63), "Status");
  const char* names[] = {"Title", "Director", "Male lead", "Female lead", "Year", "Category"};
  const char* status[] = {"ON ", "ON ", "ON ", "ON ", "OFF", "OFF"};
  for (int k = 1; k <= 6; ++k) {
    // Index k stands on row 2k + 4: the first on row 6, the sixth on row 16.
    EXPECT_EQ(p.text(2 * k + 4, 10, 11), std::to_string(k) + ".");
    EXPECT_EQ(trimmed(p.text(2 * k + 4, 15, 40)), names[k - 1]);
    EXPECT_EQ(p.text(2 * k + 4, 60, 62), status[k - 1]) << k;
  }
  EXPECT_EQ(trimmed(p.row(19)), "         Default setting assumes all indexes are on.  The Title");
  EXPECT_EQ(trimmed(p.row(20)), "         index must remain on.");
  EXPECT_EQ(trimmed(p.row(23)),
            "         Press 1 - 6 to turn indexes off or on, <Return> when OK:");
  EXPECT_EQ(p.app.file.index_on, (std::array<int, 7>{0, 1, 1, 1, 1, 0, 0}));
  EXPECT_EQ(p.terminal.beeps, 4);  // 1, 7, X and F1: the Title index cannot be turned off
  EXPECT_FALSE(p.app.screen.cursor_visible);
}

TEST(IndexOffMessage, NamesTheIndexAndWaitsForAKey) {
  TestProgram p;
  p.keys({"Z"});
  store::index_off_message(p.app, 4);
  // Nothing left in the queue shows that the box took the key.
  EXPECT_EQ(p.keyboard.pending(), 0u);
  EXPECT_EQ(trimmed(p.row(6)), "") << p.dump();  // the box is gone after the key
  EXPECT_EQ(p.terminal.beeps, 1);
  // Shown while the key is awaited.
  std::string shown;
  // A cell takes two bytes with the character first, so a row of 80 columns takes 160. The bar
  // after each row keeps a phrase from matching across two rows.
  for (int r = 6; r <= 9; ++r) {
    for (int c = 1; c <= 80; ++c)
      shown += static_cast<char>(p.terminal.last.cells[(r - 1) * 160 + (c - 1) * 2]);
    shown += '|';
  }
  for (const char* line :
       {"The Female lead index", "is not used in this", "data file.", "Press any key: "})
    EXPECT_NE(shown.find(line), std::string::npos) << line << "\n" << shown;
}

}  // namespace
