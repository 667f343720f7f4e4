/*
 * Checks how a drive and a typed subdirectory become a prefix, and how the question responds to
 * scripted keys: refusal, the subdirectory screen and cancelling.
 */
#include "store/drive_question.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "store/program.h"
#include "store/test_program.h"

using TestProgram = TestProgramOf<store::Program>;

namespace {

TEST(DirectoryPrefix, SubdirectoryRules) {
  struct Case {
    std::string typed, prefix;
  } cases[] = {{"\\FILMS", "A:\\FILMS\\"},
               {"FILMS\\", "A:\\FILMS\\"},
               {"FILMS", "A:\\FILMS\\"},
               {"", "A:"},
               {"\\", "A:\\"},
               {"\\A\\B", "A:\\A\\B\\"}};
  for (const auto& c : cases) EXPECT_EQ(store::directory_prefix('A', c.typed), c.prefix) << c.typed;
}

TEST(DriveQuestion, RefusesKeysThatAreNoDriveAndTakesLowerCase) {
  TestProgram p;
  // The digit and the down arrow cost one beep each, the two counted below; Return then leaves the
  // subdirectory empty, so no backslash follows the colon.
  p.keys({"1", keys::kDown, "b", keys::kReturn});
  store::DriveAnswer a = store::ask_for_drive(p.app, store::kVideoFiles);
  EXPECT_FALSE(a.cancelled);
  EXPECT_EQ(a.prefix, "B:");
  EXPECT_EQ(p.terminal.beeps, 2);
  EXPECT_NE(p.row(3).find("Enter the disk drive for the video file"), std::string::npos);
}

// After the drive, the subdirectory question with its help text.
TEST(DriveQuestion, TheSubdirectoryQuestion) {
  // The script ends after the drive letter, so the run stops at the subdirectory line with its
  // screen still up for comparison.
  TestProgram p;
  EXPECT_TRUE(
      p.run([](store::Program& app) { store::ask_for_drive(app, store::kVideoFiles); }, {"b"})
          .script_ended);
  p.expect_golden("store/subdirectory_question");
}

TEST(DriveQuestion, EscCancels) {
  TestProgram p;
  p.keys({keys::kEsc});
  EXPECT_TRUE(store::ask_for_drive(p.app, store::kVideoFiles).cancelled);
}

}  // namespace
