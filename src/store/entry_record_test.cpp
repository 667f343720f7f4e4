/*
 * Pins down the bytes that entry operations leave in the entry file, mostly against literal text,
 * and the file names derived from a title. The header and naming tests work on plain values; the
 * others run on a fresh program with a new video file. They fill a record buffer, call the store,
 * then compare the raw bytes on the disk or what a read brings back. Where a call is to meet the
 * error window, its answers are queued before the call, since the window takes them while the call
 * is still running.
 */
#include "store/entry_record.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "platform/status.h"
#include "store/chain_cache.h"
#include "store/file_access.h"
#include "store/file_set.h"
#include "store/program.h"
#include "store/record_layout.h"
#include "store/store_testing.h"
#include "store/test_program.h"

using TestProgram = TestProgramOf<store::Program>;

namespace {

using store_testing::file_bytes;
using store_testing::patch_file;

// A row of blanks gives "": find_last_not_of returns npos, and npos + 1 wraps to 0.
std::string trimmed(const std::string& row) {
  return row.substr(0, row.find_last_not_of(' ') + 1);
}

// Entry 1 starts at byte 0 of entries(), which fetches the file anew at each call, so a test must
// call it again after a write.
class EntryRecord : public ::testing::Test {
 protected:
  void SetUp() override { store_testing::create_video_file(p); }
  std::string entries() const { return file_bytes(p, "FILMS.V"); }

  TestProgram p;
  // Bound to a member of p, so p has to stay declared before it.
  store::Program& app = p.app;
};

TEST(RecordHeader, EncodesAndDecodesDigits) {
  store::RecordBuffer b;
  b.status = 1;
  // All twelve links differ, so a swapped pair or a wrong order shows. The next links have four
  // digits and need a leading zero: 1007 becomes "01007".
  for (int i = 1; i <= 6; ++i) {
    b.next[i] = i * 1000 + 7;
    b.prev[i] = 32767 - i;
  }
  const std::string h = store::encode_header(b);
  EXPECT_EQ(h,
            "1"
            "01007"
            "32766"
            "02007"
            "32765"
            "03007"
            "32764"
            "04007"
            "32763"
            "05007"
            "32762"
            "06007"
            "32761");
  store::RecordBuffer d;
  d.field[0] = h;
  store::decode_header(d);
  EXPECT_EQ(d.status, 1);
  EXPECT_EQ(d.next, b.next);
  EXPECT_EQ(d.prev, b.prev);

  // Blanks read as 0, as in a record that was never written completely.
  d.field[0] = "0" + std::string(5, ' ') + "  12 " + std::string(50, ' ');
  // The text is 1 + 5 + 5 + 50 = 61 characters. next[1] gets the five blanks and reads as 0;
  // prev[1] gets "  12 ", where blanks on both sides of the number do no harm.
  store::decode_header(d);
  EXPECT_EQ(d.status, 0);
  EXPECT_EQ(d.next[1], 0);
  EXPECT_EQ(d.prev[1], 12);
  EXPECT_EQ(store::empty_header(), std::string(61, '0'));
}

TEST(FileSet, NamesFromTheTitle) {
  store::VideoFile f;
  store::name_file_set(f, "A:\\FILMS\\", store::file_stem("MY_FILMS COLLECTION"));
  EXPECT_EQ(f.entry_file_name, "MY_FILMS.V");
  EXPECT_EQ(store::entry_file_path(f), "A:\\FILMS\\MY_FILMS.V");
  EXPECT_EQ(store::name_file_path(f), "A:\\FILMS\\MY_FILMS.VNA");
  EXPECT_EQ(store::pointer_file_path(f), "A:\\FILMS\\MY_FILMS.VPO");
  EXPECT_EQ(store::available_file_path(f), "A:\\FILMS\\MY_FILMS.VAV");
  EXPECT_EQ(store::facts_file_path(f), "A:\\FILMS\\MY_FILMS.V0");
  EXPECT_EQ(store::printer_file_path(f), "A:\\FILMS\\MY_FILMS.VPR");
  EXPECT_EQ(store::file_stem("ABC"), "ABC");
}

TEST_F(EntryRecord, FieldsLieAtTheirOffsetsPaddedOrCut) {
  store::RecordBuffer& b = app.current;
  // Field 1 gets "A", field 2 "B" and so on to "W" in field 23, so a field written at the wrong
  // place is told by its letter. The title and the minutes replace their letters below.
  for (int f = 1; f < store::kFields; ++f) b.field[f] = std::string(1, static_cast<char>('@' + f));
  b.field[store::kTitle] = "Casablanca";
  b.field[store::kMinutes] = "10234";  // longer than its 3 characters
  b.status = 1;
  // Each index takes ten digits, next before prev, so next[2] follows the status digit and ten
  // zeros.
  b.next[2] = 42;
  ASSERT_EQ(store::write_entry(app, 1, b, true), 0);

  const std::string bytes = entries();
  ASSERT_EQ(bytes.size(), std::size_t{store::kRecordLength});
  EXPECT_EQ(bytes.substr(0, 61), "1" + std::string(10, '0') + "00042" + std::string(45, '0'));
  EXPECT_EQ(bytes.substr(61, 37), "Casablanca" + std::string(27, ' '));
  struct Place {
    int offset, length;
    std::string value;
  };
  // "N" to "V" are nine fields of 66 characters in a row: 183 + 8 * 66 = 711, so checking the
  // first and the last also fixes the widths between them.
  const Place places[] = {{98, 4, "B   "},
                          {102, 20, "C" + std::string(19, ' ')},
                          {122, 1, "D"},
                          {123, 20, "E" + std::string(19, ' ')},
                          {143, 20, "F" + std::string(19, ' ')},
                          {163, 1, "G"},
                          {164, 1, "H"},
                          {165, 1, "I"},
                          {166, 3, "102"},
                          {169, 1, "K"},
                          {170, 8, "L       "},
                          {178, 5, "M    "},
                          {183, 66, "N" + std::string(65, ' ')},
                          {711, 66, "V" + std::string(65, ' ')},
                          {777, 1, "W"}};
  for (const auto& pl : places)
    EXPECT_EQ(bytes.substr(pl.offset, pl.length), pl.value) << pl.offset;

  // A second buffer, so that the values come from the disk: the title returns padded to 37
  // characters and the minutes cut to "102".
  store::RecordBuffer r;
  ASSERT_EQ(store::read_entry(app, 1, r), 0);
  EXPECT_EQ(r.field[store::kTitle], "Casablanca" + std::string(27, ' '));
  EXPECT_EQ(r.field[store::kMinutes], "102");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.next[2], 42);
}

TEST_F(EntryRecord, NewEntriesAndHeadersTouchOnlyTheirBytes) {
  app.current.field[store::kTitle] = "Alien";
  // The status and link set here must not reach the disk, because a new entry gets the empty
  // header whatever the buffer holds.
  app.current.status = 1;
  app.current.next[1] = 9;
  ASSERT_EQ(store::write_new_entry(app, 3, app.current), 0);
  std::string bytes = entries();
  // Writing entry 3 into an empty file makes it three records long, 3 * 778 = 2334 bytes, which is
  // where entry 4 would start.
  ASSERT_EQ(bytes.size(), store_testing::record_at(4));
  EXPECT_EQ(bytes.substr(store_testing::record_at(3), store::kHeaderLength), store::empty_header());
  EXPECT_EQ(bytes.substr(store_testing::field_at(3, store::kTitle), 5), "Alien");

  store::RecordBuffer h;
  h.status = 1;
  // The last link of the header: one status digit and eleven links of five digits put 56
  // characters before it.
  h.prev[6] = 12345;
  h.field[store::kTitle] = "not written";
  ASSERT_EQ(store::write_header(app, 3, h), 0);
  bytes = entries();
  EXPECT_EQ(bytes.substr(store_testing::record_at(3), store::kHeaderLength),
            "1" + std::string(55, '0') + "12345");
  EXPECT_EQ(bytes.substr(store_testing::field_at(3, store::kTitle), 5), "Alien");

  // Reading the header alone leaves the other fields of the buffer.
  store::RecordBuffer r;
  r.field[store::kTitle] = "kept";
  ASSERT_EQ(store::read_header(app, 3, r), 0);
  EXPECT_EQ(r.field[store::kTitle], "kept");
  EXPECT_EQ(r.prev[6], 12345);
}

// A header written again is made from the one the cache knows, with only the changed links
// encoded anew; on the disk it must be the whole encoding of the links it was given.
TEST_F(EntryRecord, HeadersWrittenAgainHoldEveryLinkAsGiven) {
  app.current.field[store::kTitle] = "Alien";
  ASSERT_EQ(store::write_entry_with_keys(app, 3, app.current, store::chain_record(app.current)), 0);
  struct Change {
    int status, index, next, prev;
  };
  const Change changes[] = {
      {1, 1, 7, 0},      {1, 1, 7, 12345},    // the same link again, then one more
      {1, 6, 32767, 9},  {2, 6, 32767, 9},    // a status other than 1 is written as 0
      {1, 3, 5, 100008}, {1, 3, -4, 100008},  // out of range as five digits keep them
      {0, 3, 0, 0},
  };
  // h carries each change on to the next row, so a link set by an earlier row must still be on the
  // disk after later ones.
  store::RecordBuffer h = app.current;
  for (const Change& c : changes) {
    h.status = c.status;
    h.next[c.index] = c.next;
    h.prev[c.index] = c.prev;
    ASSERT_EQ(store::write_header(app, 3, h), 0);
    EXPECT_EQ(entries().substr(store_testing::record_at(3), store::kHeaderLength),
              store::encode_header(h))
        << "status " << c.status << ", index " << c.index;
  }
}

TEST_F(EntryRecord, DeletedRecordsReadButDamagedOnesFailWith99) {
  ASSERT_EQ(store::write_new_entry(app, 1, app.current), 0);
  store::RecordBuffer r;
  EXPECT_EQ(store::read_entry(app, 1, r), 0);  // status "0": deleted, not damaged
  EXPECT_EQ(r.status, 0);

  struct Case {
    const char* what;
    int n;
    std::string first;  // written over entry 2's first byte, if any
  };
  // Entry 5 is past the end throughout, as the file never grows beyond two records.
  const Case cases[] = {{"past the end", 5, ""}, {"blank record", 2, " "}, {"garbage", 2, "x"}};
  for (const auto& c : cases) {
    if (!c.first.empty()) {
      // Fills record 2 to its full length, so that only its first byte can make the read fail.
      patch_file(p, "FILMS.V", store_testing::record_at(2),
                 c.first + std::string(store::kRecordLength - 1, 'z'));
    }
    // Both keys must be used up: the retry meets the same record and brings the window back, and
    // Esc then returns the status.
    p.keys({keys::kReturn, keys::kEsc});  // read again once, then give up
    EXPECT_EQ(store::read_entry(app, c.n, r), status::kDamagedRecord) << c.what;
    EXPECT_EQ(trimmed(p.shown_row(1)), "Error 99.  Unable to read FILMS.V.") << c.what;
    EXPECT_EQ(p.keyboard.pending(), 0u) << c.what;
    // The instant scan reads without the check.
    if (c.n == 2) {
      EXPECT_EQ(store::read_entry(app, c.n, r, false), 0) << c.what;
    }
  }
}

TEST_F(EntryRecord, WriteFailureShowsTheWindowAndRetries) {
  app.current.field[store::kTitle] = "Brazil";
  // Only the next write fails, with status 2, so the retry after Return goes through.
  p.faults.fail(platform::FaultyFiles::kWrite, 1, 2);
  p.keys({keys::kReturn});
  ASSERT_EQ(store::write_new_entry(app, 1, app.current), 0);
  EXPECT_EQ(trimmed(p.shown_row(1)), "Error 2.  Unable to write FILMS.V.");
  EXPECT_EQ(entries().substr(61, 6), "Brazil");

  p.faults.fail(platform::FaultyFiles::kWrite, 1, 255);
  p.keys({keys::kEsc});
  EXPECT_EQ(store::write_new_entry(app, 2, app.current), status::kWriteProtected);
  // Still one record long: the write given up for entry 2 has left nothing behind entry 1.
  EXPECT_EQ(entries().size(), std::size_t{store::kRecordLength});
}

}  // namespace
