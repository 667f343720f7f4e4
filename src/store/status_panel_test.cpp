/*
 * Draws the panel on a test program's screen and reads back characters and colour attributes by
 * row and column, first with no file selected, then with values of the greatest width.
 */
#include "store/status_panel.h"

#include <gtest/gtest.h>

#include "store/program.h"
#include "store/test_program.h"

using TestProgram = TestProgramOf<store::Program>;

namespace {

using screen_testing::role;

TEST(StatusPanel, NoFileSelected) {
  TestProgram p;
  store::status_panel(p.app, 0);
  EXPECT_EQ(p.text(14, 58, 58) + p.text(14, 78, 78), "┌┐");
  EXPECT_EQ(p.text(21, 58, 58) + p.text(21, 78, 78), "└┘");
  EXPECT_EQ(p.text(16, 58, 58) + p.text(16, 59, 59) + p.text(16, 78, 78), "├─┤");
  EXPECT_EQ(p.text(15, 59, 77), "     STATUS        ");
  EXPECT_EQ(p.text(17, 60, 77), "File:             ");
  EXPECT_EQ(p.text(18, 60, 67), "No.:   0");
  EXPECT_EQ(p.text(19, 60, 67), "Marks: 0");
  EXPECT_EQ(p.text(20, 59, 77), std::string(19, ' '));
  EXPECT_EQ(p.attr(15, 59), role(4));
  // The highlighted bar covers columns 60 to 76 only; 59 and 77 beside it keep the frame's colour.
  EXPECT_EQ(p.attr(15, 60), role(3));
  EXPECT_EQ(p.attr(15, 64), role(3));
  EXPECT_EQ(p.attr(15, 76), role(3));
  EXPECT_EQ(p.attr(15, 77), role(4));
  EXPECT_EQ(p.attr(17, 60), role(7));
  // Role 7 is selected when this line is written, yet the cell keeps role 4, since direct_write
  // changes characters and not colours.
  EXPECT_EQ(p.attr(18, 60), role(4));
  EXPECT_EQ(p.app.screen.attribute(), role(7));
}

TEST(StatusPanel, LongestNameAndLargestCount) {
  TestProgram p;
  p.app.file.entry_file_name = "ABCDEFGH.V";
  p.app.file.entry_count = 32767;
  store::status_panel(p.app, 3);
  // Seven characters of label and ten of name fill columns 60 to 76, so the border in column 78
  // stays whole.
  EXPECT_EQ(p.text(17, 60, 78), "File:  ABCDEFGH.V │");  // ends in column 76
  EXPECT_EQ(p.text(18, 60, 72), "No.:   32767 ");        // ends in column 71
  EXPECT_EQ(p.text(19, 60, 68), "Marks: 3 ");
}

}  // namespace
