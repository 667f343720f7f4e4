#include "store/chain_order.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "platform/status.h"
#include "store/chain_cache.h"
#include "store/entry_record.h"
#include "store/file_check_testing.h"
#include "store/free_entries.h"
#include "store/index_chain.h"
#include "store/index_slots.h"
#include "store/pointer_file.h"
#include "store/program.h"
#include "store/record_layout.h"
#include "store/store_testing.h"
#include "store/test_program.h"

using TestProgram = TestProgramOf<store::Program>;

namespace {

using store_testing::Fields;
using store_testing::file_bytes;

const char* const kNames[] = {"Ford", "Fonda", "Fox", "Hawks", "Huston", "Hitchcock", "Ford"};

Fields film(int k) {
  std::string title = (k % 3 == 0 ? "The " : "") + std::string(1, static_cast<char>('A' + k % 3)) +
                      std::string(1, static_cast<char>('A' + k % 5)) + std::to_string(k % 4);
  return Fields{title,
                std::to_string(1950 + k % 4),
                kNames[k % 7],
                std::string(1, "12A"[k % 3]),
                kNames[(k + 2) % 7],
                k % 5 ? kNames[(k + 3) % 7] : ""};
}

// A change of one key field as saving an edited entry makes it, the counters saved after it.
void change(store::Program& app, int n, int field, const std::string& value) {
  store_testing::change_key_field(app, n, field, value);
  ASSERT_EQ(store::save_counters(app), 0);
}

// Additions with many equal keys, deletions, changes of key fields, and links that fail and
// are given up or written again: what the known orders must follow, or let go of.
void run_mixed(TestProgram& q, bool known_orders) {
  store::Program& app = q.app;
  store_testing::create_video_file(q);
  app.file.chain_cache.use_orders = known_orders;
  for (int k = 0; k < 90; ++k) {
    ASSERT_NE(store_testing::add_entry(app, film(k)), 0) << k;
    if (k % 10 == 4) store_testing::delete_entry(app, k / 2 + 1);
    if (k % 10 == 7) change(app, k - 3, store::kDirector, kNames[k % 5]);
    if (k % 10 == 8) change(app, k - 5, store::kTitle, "Ba" + std::to_string(k % 3));
    if (k % 10 == 9) change(app, k - 1, store::kYear, std::to_string(1951 + k % 2));
    if (k % 30 == 5) {
      // The entry's own record cannot be written: nothing of the link is on the disk, and
      // linking it once more later puts it in.
      const int n = store_testing::write_unlinked_entry(app, film(k + 1));
      ASSERT_NE(n, 0);
      q.faults.fail(platform::FaultyFiles::kWrite, 1, 2);
      q.keys({keys::kEsc});
      ASSERT_EQ(store::link_entry(app, n, app.current, false), 2);
      ASSERT_NE(store_testing::add_entry(app, film(k + 2)), 0);
      store::set_all_update_flags(app);
      ASSERT_EQ(store::link_entry(app, n, app.current, true), 0);
    }
    if (k % 30 == 15) {
      // The pointer file fails once and is written again.
      const int n = store_testing::write_unlinked_entry(app, film(k + 3));
      ASSERT_NE(n, 0);
      const int pointer_write = 1 + 1;  // the entry's record, then (a first slot) the pointers
      q.faults.fail(platform::FaultyFiles::kWrite, pointer_write, 2);
      q.keys({keys::kReturn});
      ASSERT_EQ(store::link_entry(app, n, app.current, true), 0);
      q.faults.clear();
    }
  }
  // As the end of a batch of additions does, for the numbers reused.
  ASSERT_EQ(store::save_free_list(app), 0);
}

// The known orders are a cache: linking with them writes, byte for byte, what walking every
// chain record by record writes, through deletions, changes and failed links.
TEST(ChainOrders, LinkAsTheWalkDoesThroughDeletionsChangesAndFailures) {
  TestProgram known, walked;
  run_mixed(known, true);
  run_mixed(walked, false);
  EXPECT_EQ(file_bytes(known, "FILMS.V"), file_bytes(walked, "FILMS.V"));
  EXPECT_EQ(file_bytes(known, "FILMS.VPO"), file_bytes(walked, "FILMS.VPO"));
  EXPECT_EQ(file_bytes(known, "FILMS.VAV"), file_bytes(walked, "FILMS.VAV"));
  store_testing::expect_sound(known);
  // The orders were there to be used: the last entry linked is in known orders.
  const int last = known.app.file.highest_entry;
  int in_orders = 0;
  for (int i = 1; i <= store::kIndexes; ++i)
    in_orders += store::known_chain_of(known.app, last, i) != 0;
  EXPECT_GE(in_orders, 4);
  EXPECT_EQ(store::known_chain_of(walked.app, last, 1), 0);
}

// Entries with these titles in one chain of every index, linked with the orders known.
void one_chain(TestProgram& q, const std::vector<std::string>& titles) {
  store_testing::create_video_file(q);
  for (const std::string& t : titles)
    ASSERT_NE(store_testing::add_entry(q.app, Fields{t, "1980", "Lean", "2", "", ""}), 0);
  ASSERT_NE(store::known_chain(q.app, 1, store::slot_of(1, "BAA")), nullptr);
}

// Writes a new entry for that chain.
void write_new(TestProgram& q, int n, const std::string& title) {
  store_testing::fill_entry(q.app, Fields{title, "1980", "Lean", "2", "", ""});
  ASSERT_EQ(store::write_new_entry(q.app, n, q.app.current), 0);
}

// Links it; a window is answered with Return, then Esc.
int link_new(TestProgram& q, int n) {
  store::set_all_update_flags(q.app);
  q.keys({keys::kReturn, keys::kEsc});
  return store::link_entry(q.app, n, q.app.current, false);
}

// Entry 2's record is damaged on the disk behind the program's back. The cache learns of it
// when the record is read again, or it does not know the record at all and the walk reads it;
// either way the link ends with the damaged-record window and writes nothing.
TEST(ChainOrders, DamageBehindTheCacheIsFoundWhenTheRecordIsReadOrUnknown) {
  struct Case {
    const char* what;
    std::size_t offset;
    std::string bytes;
    bool read_again;  // else the record is dropped from the cache
  };
  const std::size_t next_title = store_testing::record_at(2) + store::next_link_at(1);
  const Case cases[] = {
      {"a loop, read again", next_title, "00001", true},
      {"a loop, unknown", next_title, "00001", false},
      {"a link beyond 32767, read again", next_title, "40000", true},
      {"a link past the file, unknown", next_title, "00300", false},
      {"a garbage record, unknown", store_testing::record_at(2), "x", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestProgram q;
    one_chain(q, {"Baa", "Bab", "Bac"});
    store_testing::patch_file(q, "FILMS.V", c.offset, c.bytes);
    if (c.read_again) {
      store::RecordBuffer b;
      ASSERT_EQ(store::read_entry(q.app, 2, b), 0);
    } else {
      store::drop_cached_record(q.app, 2);
    }
    write_new(q, 4, "Bad");
    const std::string before = file_bytes(q, "FILMS.V");
    EXPECT_EQ(link_new(q, 4), status::kDamagedRecord);
    EXPECT_EQ(q.shown_row(1).substr(0, 34), "Error 99.  Unable to read FILMS.V.");
    EXPECT_EQ(q.keyboard.pending(), 0u);
    EXPECT_EQ(file_bytes(q, "FILMS.V"), before);
  }
}

// A chain out of order (as another program may leave one) makes no known order: the entry
// goes where the walk puts it, before the first entry it does not sort after, which a search
// by halves would not find.
TEST(ChainOrders, AChainOutOfOrderIsWalked) {
  TestProgram q;
  one_chain(q, {"Baa", "Bab", "Bac", "Bad", "Bae"});
  // Bae moved to the second place: 1 -> 5 -> 2 -> 3 -> 4.
  auto link = [&](int n, bool next, int to) {
    const std::size_t at =
        store_testing::record_at(n) + (next ? store::next_link_at(1) : store::previous_link_at(1));
    store_testing::patch_file(q, "FILMS.V", at, "0000" + std::to_string(to));
  };
  link(1, true, 5);
  link(5, false, 1);
  link(5, true, 2);
  link(2, false, 5);
  link(4, true, 0);
  for (int n = 1; n <= 5; ++n) {
    store::RecordBuffer b;
    ASSERT_EQ(store::read_entry(q.app, n, b), 0);
  }
  EXPECT_EQ(store::known_chain(q.app, 1, store::slot_of(1, "BAA")), nullptr);
  write_new(q, 6, "Bab5");
  EXPECT_EQ(link_new(q, 6), 0);
  EXPECT_EQ(store_testing::disk_chain(q, 1, store::slot_of(1, "BAA")),
            (std::vector<int>{1, 6, 5, 2, 3, 4}));
}

}  // namespace
