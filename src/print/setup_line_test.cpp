/*
 * Checks the editing of one setup line: which texts it refuses, what it stores and what remains on
 * the screen. A line ends only on an accepted text or on Ctrl-C, so each key script must finish
 * with one of these. The texts are applied before most edits because a new value is judged against
 * the working values. The last test reaches a line through the numbered-line editor.
 */
#include "print/setup_line.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "print/printer_settings.h"
#include "print/program.h"
#include "store/test_program.h"

using TestProgram = TestProgramOf<print::Program>;

namespace print {
namespace {

const std::string& kBack = keys::kBackspace;

// A refused text stays in the line, so the next keys correct it instead of starting over. In the
// second case 10 is refused because 5 + 5 + 1 is 11; Backspace leaves 1, and another 1 makes 11,
// which is accepted.
TEST(SetupLine, RefusedTextsBeepAndKeepTheUserOnTheLine) {
  struct Case {
    const char* lines_top_bottom[3];
    int n;
    std::vector<std::string> keys;
    const char* stored;
    int beeps;
    // The trailing spaces check that nothing of a longer or erased text is left behind.
    const char* shown;  // at column 67 of the line's row
  } cases[] = {
      // 5 + 5 + 1 > 10: refused; the rejected 5 is corrected to 4.
      {{"10", "5", "5"}, 3, {keys::kReturn, kBack, "4", keys::kReturn}, "4", 1, "4  "},
      // Lowering the lines per page below the margins is refused; 11 is the least.
      {{"66", "5", "5"},
       1,
       {kBack, kBack, "1", "0", keys::kReturn, kBack, "1", keys::kReturn},
       "11",
       1,
       "11   "},
      {{"66", "5", "5"}, 2, {kBack, "0", keys::kReturn, kBack, "1", keys::kReturn}, "1", 1, "1  "},
      {{"66", "5", "5"},
       8,
       {kBack, "0", keys::kReturn, kBack, "2", keys::kReturn},
       "2",
       1,
       "2    "},
      {{"66", "5", "5"}, 11, {kBack, "1", keys::kReturn, kBack, "3", keys::kReturn}, "3", 1, "3 "},
      {{"66", "5", "5"}, 6, {kBack, "y", keys::kReturn}, "Y", 0, "Y "},
      {{"66", "5", "5"}, 6, {kBack, "x", keys::kReturn, kBack, "n", keys::kReturn}, "N", 1, "N "},
      {{"66", "5", "5"},
       4,
       {"\\", "2", "7", "\\", "6", "9", keys::kReturn},
       "\\27\\69",
       0,
       "\\27\\69     "},
      // A piece without a byte value is refused while it is typed.
      {{"66", "5", "5"},
       4,
       {"\\", "3", "0", "0", keys::kReturn, kBack, keys::kReturn},
       "\\30",
       1,
       "\\30        "},
  };
  for (const Case& c : cases) {
    TestProgram p;
    set_defaults(p.app);
    // The three texts become settings 1 to 3. Without the apply that follows, the margins and
    // lines per page would be judged against other values.
    for (int i = 0; i < 3; ++i) p.app.print.settings.text[i + 1] = c.lines_top_bottom[i];
    apply(p.app);
    p.keys(c.keys);
    EXPECT_EQ(setup_line_edit(p.app, c.n), keys::kReturn) << "setting " << c.n;
    EXPECT_EQ(p.app.print.settings.text[c.n], c.stored) << "setting " << c.n;
    EXPECT_EQ(p.terminal.beeps, c.beeps) << "setting " << c.n;
    // Setting n is on row n + 4. A shown text of three characters is read from columns 67 to 69.
    EXPECT_EQ(p.text(c.n + 4, 67, 66 + static_cast<int>(std::string(c.shown).size())), c.shown)
        << "setting " << c.n;
  }
}

// Esc stores an accepted text just as Return does, and the working value follows without a
// separate apply.
TEST(SetupLine, AcceptedValueTakesEffectAtOnce) {
  TestProgram p;
  set_defaults(p.app);
  apply(p.app);
  p.keys({kBack, "3", keys::kEsc});
  EXPECT_EQ(setup_line_edit(p.app, 8), keys::kEsc);
  EXPECT_EQ(p.app.print.settings.copies, 3);
  p.keys({kBack, "O", keys::kReturn});
  setup_line_edit(p.app, 5);
  EXPECT_EQ(p.app.print.settings.entries_per_page, 'O');
}

// In the second case the 0 is refused when Ctrl-C ends the line; in the third, Return has already
// refused it and it is still in the line when Ctrl-C comes. Both leave the stored 1 and its
// working value untouched.
TEST(SetupLine, CtrlCKeepsAnAcceptedTextAndDropsARefusedOne) {
  struct Case {
    int n;
    std::vector<std::string> keys;
    const char* stored;
    int copies;
  } cases[] = {
      {8, {kBack, "3", keys::kCtrlC}, "3", 3},
      {8, {kBack, "0", keys::kCtrlC}, "1", 1},
      {8, {kBack, "0", keys::kReturn, keys::kCtrlC}, "1", 1},
  };
  for (const Case& c : cases) {
    TestProgram p;
    set_defaults(p.app);
    apply(p.app);
    p.keys(c.keys);
    EXPECT_EQ(setup_line_edit(p.app, c.n), keys::kCtrlC);
    EXPECT_EQ(p.app.print.settings.text[c.n], c.stored);
    EXPECT_EQ(p.app.print.settings.copies, c.copies);
  }
}

TEST(SetupLine, TakesAtMostTheSettingLength) {
  TestProgram p;
  set_defaults(p.app);
  apply(p.app);
  // Emptied so that the typed digits have the whole length to themselves. Setting 12 holds two
  // characters, so the 3 of 123 is not taken.
  p.app.print.settings.text[12] = "";
  p.type("123");
  p.keys({keys::kReturn});
  setup_line_edit(p.app, 12);
  EXPECT_EQ(p.app.print.settings.text[12], "12");
  EXPECT_EQ(p.app.print.settings.top_label_spacing, 12);
  EXPECT_EQ(p.attr(16, 67), screen_testing::role(4, p.app.screen.colour_flag));
}

// The setup screen's lines through the numbered-line editor: a number outside 1..12 beeps.
TEST(SetupLine, TheEditorReachesTheSettingsByNumber) {
  TestProgram p;
  // 13 beeps, 12 opens the last line, 9 is its new text, and the empty answer at the end leaves
  // the editor. No defaults are set here: a 9 already in the line would turn the typed one into
  // 99.
  p.type("13\r12\r9\r\r");
  EXPECT_EQ(screen::numbered_line_editor(p.app, screen::EditorStart::kLineNumbersOnly, 1, kSettings,
                                         setup_lines(p.app)),
            keys::kReturn);
  EXPECT_EQ(p.terminal.beeps, 1);
  EXPECT_EQ(p.app.print.settings.text[12], "9");
}

}  // namespace
}  // namespace print
