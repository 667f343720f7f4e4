/*
 * Checks how the slot table and the two counters become 16-bit words on disk and come back,
 * including words that are missing or out of range, and which bytes each save writes. Disk
 * contents are compared byte by byte, so a change of layout fails here even if reading and writing
 * still agree with each other.
 */
#include "store/pointer_file.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/keys.h"
#include "store/file_access.h"
#include "store/file_set.h"
#include "store/program.h"
#include "store/store_testing.h"
#include "store/test_program.h"
#include "store/words.h"

using TestProgram = TestProgramOf<store::Program>;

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
  // Word w starts at byte 2 * (w - 1), low byte first: slot 2705 holds 258 = 0x0102, stored as 02
  // 01.
  EXPECT_EQ(bytes.substr(2704 * 2, 2), std::string("\x02\x01", 2));
  EXPECT_EQ(bytes.substr(5766, 6), std::string("\xff\x7f\x03\x00\xbc\x02", 6));

  // A fresh VideoFile loses the values just saved, so what is checked below can only come from the
  // disk. The names and the handle go with it, hence naming and opening before the read.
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
  // 100 bytes hold words 1 to 50: slot 6 is still there, while the highest number, word 2886, is
  // past the end.
  store::load_pointer_bytes(f, raw.substr(0, 100));
  EXPECT_EQ(f.slots[6], 12);
  EXPECT_EQ(f.highest_entry, 0);
}

// Saving writes only the stretch of words that changed since the file was read or saved, yet
// the file always ends as saving it whole leaves it: words the disk holds out of range (read
// as 0) are written again, and after a failed write the next save writes all of it.
TEST(PointerFile, SavesWriteTheChangedStretchAndLeaveTheWholeFile) {
  TestProgram p;
  store_testing::create_video_file(p);
  store::VideoFile& f = p.app.file;
  std::string raw(5772, '\0');
  // Slot 900 is 0 in memory but -7 on disk, so it counts as changed: the first save must stretch
  // from word 10 to word 900, 891 words.
  store::put_word(raw, 900, -7);
  store::put_word(raw, 2885, 4);
  store_testing::patch_file(p, "FILMS.VPO", 0, raw);
  ASSERT_EQ(store::read_pointer_file(p.app), 0);
  std::vector<std::pair<std::int64_t, std::size_t>> writes;  // offset, length
  p.faults.on_written = [&](int handle, std::int64_t at, std::string_view bytes) {
    if (handle == f.pointer_handle) writes.emplace_back(at, bytes.size());
  };
  auto save = [&](int status = 0) {
    writes.clear();
    EXPECT_EQ(store::save_counters(p.app), status);
    if (status == 0) {
      EXPECT_EQ(store_testing::file_bytes(p, "FILMS.VPO"), store::pointer_bytes(f));
    }
  };
  f.slots[10] = 3;
  save();
  EXPECT_EQ(writes, (decltype(writes){{2 * 9, 2 * (900 - 10 + 1)}}));
  save();  // nothing changed: the highest number alone
  EXPECT_EQ(writes, (decltype(writes){{2 * 2885, 2}}));
  f.slots[2000] = 5;
  f.highest_entry = 5;
  save();
  EXPECT_EQ(writes, (decltype(writes){{2 * 1999, 2 * (2886 - 2000 + 1)}}));
  f.slots[3] = 1;
  // The write fails with status 2 and Esc ends the retrying, so the disk's state is no longer
  // known and the next save covers all 5772 bytes.
  p.faults.fail(platform::FaultyFiles::kWrite, 1, 2);
  p.keys({keys::kEsc});
  save(2);
  f.slots[4] = 1;
  save();
  EXPECT_EQ(writes, (decltype(writes){{0, 5772}}));
}

}  // namespace
