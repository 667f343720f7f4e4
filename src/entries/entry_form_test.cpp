/*
 * Checks the form by reading characters and colour attributes back from the screen after drawing.
 * The expected rows, columns and names are literals, so moving a field or renaming a code in the
 * tables has to be matched here. The display test draws the form before each call to
 * entry_display, the order that function relies on.
 */
#include "entries/entry_form.h"

#include <gtest/gtest.h>

#include "entries/program.h"
#include "screen/centre.h"
#include "screen/screen.h"
#include "store/test_program.h"

using TestProgram = TestProgramOf<entries::Program>;

namespace {

// The attribute expected for a role depends on the screen's colour flag, so it is looked up for
// the program under test.
std::uint8_t role(const TestProgram& t, int r) {
  return screen_testing::role(r, t.app.screen.colour_flag);
}

// The two entry numbers differ, so a mode that picks the wrong one fails.
TEST(FormScreen, TopLineFollowsTheMode) {
  using entries::FormMode;
  struct Case {
    FormMode mode;
    const char* top;
  } cases[] = {
      {FormMode::kAdd, "Entry # 7 in FILMS.V"},
      {FormMode::kPrint, "Entry # 7 in FILMS.V"},
      {FormMode::kCurrentEntry, "Entry 3 in FILMS.V"},
      {FormMode::kFieldOneAtLeast, "At a minimum fill in field 1."},
      {FormMode::kSearch, "Search for entries in FILMS.V"},
  };
  for (const Case& c : cases) {
    TestProgram t;
    t.app.file.entry_file_name = "FILMS.V";
    t.app.entries.number_being_added = 7;
    t.app.entries.current_entry = 3;
    entries::form_screen(t.app, c.mode);
    std::string top = c.top;
    // The column follows from the length of the expected text; a top line of another length would
    // be centred elsewhere.
    int col = screen::centre_column(static_cast<int>(top.size()));
    EXPECT_EQ(t.text(1, col, col + static_cast<int>(top.size()) - 1), top) << top;
    EXPECT_EQ(t.attr(1, col), role(t, 8)) << top;
  }
}

// Column 40 of row 10 lies inside the heading, so its attribute shows that the heading has the
// frame's colour too.
TEST(FormScreen, LabelsFrameAndDescriptionSeparator) {
  TestProgram t;
  entries::form_screen(t.app, entries::FormMode::kAdd);
  EXPECT_EQ(t.text(3, 2, 11), " 1. Title:");
  EXPECT_EQ(t.text(3, 57, 65), " 2. Year:");
  EXPECT_EQ(t.text(9, 57, 63), "13. ID:");
  EXPECT_EQ(t.text(11, 2, 6), "14.  ");
  EXPECT_EQ(t.text(19, 2, 5), "22. ");
  EXPECT_EQ(t.text(10, 1, 2), "╟─");
  EXPECT_EQ(t.text(10, 79, 80), "─╢");
  EXPECT_EQ(t.text(10, 34, 46), " Description ");
  EXPECT_EQ(t.text(20, 1, 1), "╚");
  EXPECT_EQ(t.attr(3, 2), role(t, 11));
  EXPECT_EQ(t.attr(10, 40), role(t, 11));
  EXPECT_EQ(t.app.screen.attribute(), role(t, 6));
}

TEST(EntryDisplay, ShowsCodesAsNamesAndTheHotList) {
  TestProgram t;
  entries::form_screen(t.app, entries::FormMode::kCurrentEntry);
  store::RecordBuffer entry;
  auto& f = entry.field;
  f[1] = "Jaws";
  f[4] = "A";
  f[7] = "12";
  f[8] = "3";
  f[11] = "Y";
  f[12] = "06/20/75";
  f[23] = "Y";
  entries::entry_display(t.app, entry);
  // Columns 19 to 56 are 38 places: 4 for the title and 34 blanks.
  EXPECT_EQ(t.text(3, 19, 56), "Jaws" + std::string(34, ' '));
  EXPECT_EQ(t.text(4, 67, 73), "Western");
  EXPECT_EQ(t.text(7, 19, 35), "Oscar, Nomination");
  EXPECT_EQ(t.text(7, 68, 71), "PG13");
  EXPECT_EQ(t.text(8, 68, 70), "Yes");
  EXPECT_EQ(t.text(9, 19, 26), "06/20/75");
  EXPECT_EQ(t.attr(3, 19), role(t, 4));
  EXPECT_EQ(t.text(1, 3, 12), " Hot List ");
  EXPECT_EQ(t.attr(1, 3), role(t, 3));
  EXPECT_EQ(t.app.screen.attribute(), role(t, 4));
  EXPECT_TRUE(t.app.screen.cursor_visible);

  f[11] = "N";
  f[23] = "N";
  // With "N" nothing is written at the hot list's place, so it is this redraw that brings the
  // frame's top edge back there.
  entries::form_screen(t.app, entries::FormMode::kCurrentEntry);
  entries::entry_display(t.app, entry);
  EXPECT_EQ(t.text(8, 68, 70), "No ");
  EXPECT_EQ(t.text(1, 3, 12), "══════════");
}

}  // namespace
