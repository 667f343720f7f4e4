/*
 * Runs the grid picker and the file listing with queued keys and with files made in the test
 * program's folder, then checks the returned value, the beep count or the text on the screen. The
 * keys are queued before the call that reads them.
 */
#include "store/file_list.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/keys.h"
#include "store/program.h"
#include "store/test_program.h"

using TestProgram = TestProgramOf<store::Program>;

namespace {

TEST(GridPicker, WrapsSidewaysAndStopsUpAndDown) {
  TestProgram p;
  std::vector<std::string> names = {"A1", "A2", "A3", "A4", "A5", "A6"};
  // The picker starts on name 1. With four names to a row, down goes from 1 to 5, and a second
  // down ends on the last name, 6; left from 1 wraps to 6.
  struct Case {
    std::vector<std::string> keys;
    int picked;
  } cases[] = {
      {{keys::kLeft, keys::kReturn}, 6},
      {{"4", "6", keys::kReturn}, 1},
      {{keys::kDown, keys::kDown, keys::kReturn}, 6},
      {{"2", "8", "8", keys::kReturn}, 1},
      {{keys::kRight, keys::kRight, keys::kReturn}, 3},
      {{keys::kEsc}, 0},
  };
  for (const auto& c : cases) {
    p.keys(c.keys);
    EXPECT_EQ(store::grid_picker(p.app, names, "Select a video file -- <Esc> to cancel"), c.picked);
  }
  p.keys({"x", keys::kReturn});
  // The runs above share this terminal, so its beeps are compared with the count taken here.
  int beeps = p.terminal.beeps;
  store::grid_picker(p.app, names, "t");
  EXPECT_EQ(p.terminal.beeps, beeps + 1);
  EXPECT_EQ(p.text(6, 23, 24), "A6");  // name 6: second row, second column
}

TEST(ListNames, AtMostFiftyWithoutTheirEndings) {
  TestProgram p;
  // Makes 51 matching files, one more than a listing keeps.
  for (int i = 0; i < 51; ++i) std::ofstream(p.folder + "/N" + std::to_string(100 + i) + ".VNA");
  std::ofstream(p.folder + "/OTHER.TXT");
  store::NameList list = store::list_names(p.app, "A:", ".VNA");
  ASSERT_EQ(list.names.size(), 50u);
  EXPECT_EQ(list.names.front(), "N100");
}

TEST(PickFile, NoFilesOnTheDisk) {
  TestProgram p;
  // This Return answers the prompt checked in row 21.
  p.keys({keys::kReturn});
  EXPECT_EQ(store::pick_file(p.app, "A:", store::kVideoFiles), "");
  EXPECT_NE(p.row(20).find("There are no video files on the disk."), std::string::npos);
  EXPECT_NE(p.row(21).find("Press <Return> to continue: "), std::string::npos);
}

}  // namespace
