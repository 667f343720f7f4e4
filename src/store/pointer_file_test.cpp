#include "store/pointer_file.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "store/file_access.h"
#include "store/file_set.h"
#include "store/store_testing.h"
#include "store/words.h"

namespace {

TEST(PointerFile, SlotsAndCountersAsWordsOnDisk) {
  TestProgram p;
  store_testing::create_video_file(p);
  EXPECT_EQ(store_testing::file_bytes(p, "FILMS.VPO"), std::string(5772, '\0'));
  store::VideoFile& f = p.app.file;
  f.slots[1] = 1;
  f.slots[2705] = 258;
  f.slots[2884] = 32767;
  f.entry_count = 3;
  f.highest_entry = 700;
  ASSERT_EQ(store::save_counters(p.app), 0);
  const std::string bytes = store_testing::file_bytes(p, "FILMS.VPO");
  ASSERT_EQ(bytes.size(), 5772u);
  EXPECT_EQ(bytes.substr(0, 2), std::string("\x01\x00", 2));
  EXPECT_EQ(bytes.substr(2704 * 2, 2), std::string("\x02\x01", 2));
  EXPECT_EQ(bytes.substr(5766, 6), std::string("\xff\x7f\x03\x00\xbc\x02", 6));

  f = store::VideoFile{};
  store::name_file_set(f, "", "FILMS");
  ASSERT_EQ(store::open_file(p.app, "FILMS.VPO", platform::kModeOpen, platform::kAccessReadWrite,
                             f.pointer_handle),
            0);
  ASSERT_EQ(store::read_pointer_file(p.app), 0);
  EXPECT_EQ(f.slots[2705], 258);
  EXPECT_EQ(f.entry_count, 3);
  EXPECT_EQ(f.highest_entry, 700);
}

TEST(PointerFile, ShortOrNegativeWordsReadAsZero) {
  std::string raw(5772, '\0');
  store::put_word(raw, 5, -7);
  store::put_word(raw, 6, 12);
  store::put_word(raw, 2885, -1);
  store::put_word(raw, 2886, 40);
  store::VideoFile f;
  store::load_pointer_bytes(f, raw);
  EXPECT_EQ(f.slots[5], 0);
  EXPECT_EQ(f.slots[6], 12);
  EXPECT_EQ(f.entry_count, 0);
  EXPECT_EQ(f.highest_entry, 40);
  store::load_pointer_bytes(f, raw.substr(0, 100));
  EXPECT_EQ(f.slots[6], 12);
  EXPECT_EQ(f.highest_entry, 0);
}

}  // namespace
