/*
 * Checks the name file both ways: the exact bytes written for a new video file and read back from
 * the disk, then byte strings loaded directly, with no disk, to show how short or odd contents are
 * taken.
 */
#include "store/name_file.h"

#include <gtest/gtest.h>

#include "store/program.h"
#include "store/store_testing.h"
#include "store/test_program.h"

using TestProgram = TestProgramOf<store::Program>;

namespace {

// The four notices are empty here, so four bare line ends stand between the last flag and the end
// mark.
TEST(NameFile, ElevenLinesAndTheEndMark) {
  TestProgram p;
  store_testing::create_video_file(p, "MY_FILMS COLLECTION", {0, 1, 0, 1, 1, 0, 1});
  EXPECT_EQ(store_testing::file_bytes(p, "MY_FILMS.VNA"),
            "MY_FILMS COLLECTION\r\n 1\r\n 0\r\n 1\r\n 1\r\n 0\r\n 1\r\n\r\n\r\n\r\n\r\n\x1a");

  store::VideoFile& f = p.app.file;
  // Title and flags are wiped first, so the values checked afterwards can only come from the read.
  f.title.clear();
  f.index_on = {};
  ASSERT_EQ(store::read_name_file(p.app), 0);
  EXPECT_EQ(f.title, "MY_FILMS COLLECTION");
  EXPECT_EQ(f.index_on, (std::array<int, 7>{0, 1, 0, 1, 1, 0, 1}));
}

// Each case gives the whole content of a name file and the fields expected from it; holder is
// compared with notice 1 and subtitle2 with notice 4.
TEST(NameFile, ReadsNoticesAndStopsAtEmptyLines) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string title;
    std::array<int, 7> on;
    std::string holder, subtitle2;
  };
  const Case cases[] = {
      {"published",
       "FILMS\r\n 1\r\n 1\r\n 0\r\n 1\r\n 1\r\n 1\r\nACME\r\n1990\r\nOne\r\nTwo\r\n\x1a",
       "FILMS",
       {0, 1, 1, 0, 1, 1, 1},
       "ACME",
       "Two"},
      {"no end mark or line end",
       "F\r\n 1\r\n 0\r\n 0\r\n 0\r\n 0\r\n 0",
       "F",
       {0, 1, 0, 0, 0, 0, 0},
       "",
       ""},
      {"flags end early: the rest stay on",
       "F\r\n 1\r\n 0\r\n\r\nX\r\n",
       "F",
       {0, 1, 0, 1, 1, 1, 1},
       "",
       ""},
      {"title flag off is still on",
       "F\r\n 0\r\n 1\r\n 1\r\n 1\r\n 1\r\n 1\r\n",
       "F",
       {0, 1, 1, 1, 1, 1, 1},
       "",
       ""},
      {"empty", "", "", {0, 1, 1, 1, 1, 1, 1}, "", ""},
  };
  for (const auto& c : cases) {
    store::VideoFile f;
    // A leftover notice must be gone after loading, even in the cases that return before the
    // notices.
    f.notice[4] = "old";
    store::load_name_file_bytes(f, c.bytes);
    EXPECT_EQ(f.title, c.title) << c.what;
    EXPECT_EQ(f.index_on, c.on) << c.what;
    EXPECT_EQ(f.notice[1], c.holder) << c.what;
    EXPECT_EQ(f.notice[4], c.subtitle2) << c.what;
  }
}

}  // namespace
