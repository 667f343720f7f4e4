#include "store/selected_file.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "store/name_file.h"
#include "store/program.h"
#include "store/store_testing.h"
#include "store/test_program.h"

using TestProgram = TestProgramOf<store::Program>;

namespace {

using store_testing::kAllIndexesOn;

// The file given up is reported to the floors above, once.
TEST(VerifyDataDisk, WrongDiskIsAnErrorWithStatusZero) {
  TestProgram p;
  int given_up = 0;
  p.app.upward.file_given_up = [&given_up] { ++given_up; };
  store_testing::create_video_file(p, "FILMS", kAllIndexesOn, "A:");
  EXPECT_TRUE(store::verify_data_disk(p.app));
  EXPECT_EQ(given_up, 0);
  store_testing::put_file(p, "FILMS.VNA", "OTHER\r\n");
  p.keys({keys::kEsc});
  EXPECT_FALSE(store::verify_data_disk(p.app));
  EXPECT_NE(p.shown_row(1).find("Error 0.  Unable to read A:FILMS.VNA."), std::string::npos);
  EXPECT_FALSE(p.app.file.selected());
  EXPECT_EQ(given_up, 1);
}

// A name file without a title opens with an empty one; the same disk must still be the right one.
TEST(VerifyDataDisk, AFileWithoutATitlePassesOnItsOwnDisk) {
  TestProgram p;
  store_testing::create_video_file(p, "FILMS", kAllIndexesOn, "A:");
  store_testing::put_file(p, "FILMS.VNA",
                          "\r\n 1\r\n 1\r\n 1\r\n 1\r\n 1\r\n 1\r\n\r\n\r\n\r\n\r\n\x1a");
  ASSERT_EQ(store::read_name_file(p.app), 0);  // as opening the file reads it
  ASSERT_EQ(p.app.file.title, "");
  EXPECT_TRUE(store::verify_data_disk(p.app)) << p.dump();
  EXPECT_TRUE(p.app.file.selected());
}

}  // namespace
