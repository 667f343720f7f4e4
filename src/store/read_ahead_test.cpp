#include "store/read_ahead.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "platform/status.h"
#include "store/entry_record.h"
#include "store/file_access.h"
#include "store/program.h"
#include "store/record_layout.h"
#include "store/store_testing.h"
#include "store/test_program.h"

using TestProgram = TestProgramOf<store::Program>;

namespace {

struct Filled {
  Filled() {
    store_testing::create_video_file(p);
    for (int n = 1; n <= kEntries; ++n)
      store_testing::add_entry(p.app, {"TITLE " + std::to_string(n), "1990", "", "", "", ""});
  }
  std::string on_disk(int n) const {
    return store_testing::record(store_testing::file_bytes(p, "FILMS.V"), n);
  }
  std::string bytes_of(int n) {
    std::string_view v;
    EXPECT_EQ(store::entry_bytes(p.app, n, v), 0) << n;
    return std::string(v);
  }
  static constexpr int kEntries = store::kPieceRecords * 2 + 5;
  TestProgram p;
};

// In whatever order records are wanted, on or off, they are what the disk holds; past the end of
// the file they are blanks.
TEST(ReadAhead, RecordsAreWhatTheDiskHolds) {
  Filled f;
  for (bool on : {false, true}) {
    if (on) store::start_read_ahead(f.p.app);
    for (int n : {200, 3, 1, 261, 4, 129, 130, 128, 2, 200})
      EXPECT_EQ(f.bytes_of(n), f.on_disk(n)) << n << (on ? " read ahead" : "");
    EXPECT_EQ(f.bytes_of(Filled::kEntries + 1), std::string(store::kRecordLength, ' '));
  }
  store::stop_read_ahead(f.p.app);
  EXPECT_TRUE(f.p.app.file.read_ahead.pieces.empty());
}

// A piece is read whole once a second record of it is wanted; after that its records cost no
// reads, while a walk that wants one record of a piece reads only that record.
TEST(ReadAhead, PiecesAreReadWholeOnTheSecondRecordWanted) {
  Filled f;
  store::start_read_ahead(f.p.app);
  const int before = f.p.faults.count(platform::FaultyFiles::kRead);
  f.bytes_of(1);
  f.bytes_of(store::kPieceRecords + 1);
  EXPECT_EQ(f.p.faults.count(platform::FaultyFiles::kRead), before + 2);
  f.bytes_of(2);
  for (int n = 3; n <= store::kPieceRecords; ++n) f.bytes_of(n);
  EXPECT_EQ(f.p.faults.count(platform::FaultyFiles::kRead), before + 3);
}

// Every write to the entry file drops what was read ahead.
TEST(ReadAhead, AWriteDropsThePieces) {
  Filled f;
  store::start_read_ahead(f.p.app);
  for (int n = 1; n <= 3; ++n) f.bytes_of(n);
  ASSERT_EQ(store::read_entry(f.p.app, 2, f.p.app.current), 0);
  f.p.app.current.field[store::kTitle] = "CHANGED";
  ASSERT_EQ(store::write_entry(f.p.app, 2, f.p.app.current, false), 0);
  EXPECT_EQ(f.bytes_of(2), f.on_disk(2));
  EXPECT_NE(f.bytes_of(2).find("CHANGED"), std::string::npos);
}

// Closing the entry file drops the pieces too: the handle may come back for other bytes.
TEST(ReadAhead, ClosingTheEntryFileDropsThePieces) {
  Filled f;
  store::start_read_ahead(f.p.app);
  for (int n = 1; n <= 3; ++n) f.bytes_of(n);
  store_testing::patch_file(f.p, "FILMS.V", store_testing::field_at(2, store::kTitle), "OTHER");
  store::reopen_set(f.p.app);
  EXPECT_EQ(f.bytes_of(2), f.on_disk(2));
  EXPECT_NE(f.bytes_of(2).find("OTHER"), std::string::npos);
}

// The next links of the walked index are noted from pieces read whole, and forgotten with them.
TEST(ReadAhead, NotesTheNextLinksOfPiecesReadWhole) {
  Filled f;
  store::start_read_ahead(f.p.app, 1);
  EXPECT_EQ(store::noted_next(f.p.app, 3), -1);
  f.bytes_of(3);
  f.bytes_of(4);
  const int next = store_testing::link_on_disk(store_testing::file_bytes(f.p, "FILMS.V"), 3, 1);
  EXPECT_EQ(store::noted_next(f.p.app, 3), next);
  ASSERT_EQ(store::read_entry(f.p.app, 2, f.p.app.current), 0);
  ASSERT_EQ(store::write_entry(f.p.app, 2, f.p.app.current, false), 0);
  EXPECT_EQ(store::noted_next(f.p.app, 3), -1);
}

// A failed read shows the error window; Return reads again, Esc gives the status back.
TEST(ReadAhead, AFailedReadGoesThroughTheErrorWindow) {
  Filled f;
  store::start_read_ahead(f.p.app);
  f.p.faults.fail(platform::FaultyFiles::kRead, 1, status::kGeneralFailure);
  f.p.keys({keys::kReturn});
  EXPECT_EQ(f.bytes_of(5), f.on_disk(5));
  f.p.faults.fail(platform::FaultyFiles::kRead, 1, status::kGeneralFailure);
  f.p.keys({keys::kEsc});
  std::string_view v;
  EXPECT_EQ(store::entry_bytes(f.p.app, 6, v), status::kGeneralFailure);
  // A number outside the layout is a damaged link, never a read at a wrong offset.
  f.p.keys({keys::kEsc});
  EXPECT_EQ(store::entry_bytes(f.p.app, 0, v), status::kDamagedRecord);
}

}  // namespace
