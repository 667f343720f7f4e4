/*
 * Tests that link entries into the six chained indexes and take them out again, then compare the
 * entry and pointer files on disk with what is expected. The fixture starts from a new data file;
 * tests that need a clean state for each case build program objects of their own. Tests that call
 * link_entry or unlink_entry directly set the update flags first, since these decide which indexes
 * are touched. The fault tests count the writes of an undisturbed run and then make each one fail,
 * and the damage tests spoil a link, slot or record and expect a status and an error window
 * instead of a hang.
 */
#include "store/index_chain.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/keys.h"
#include "platform/status.h"
#include "store/entry_record.h"
#include "store/file_access.h"
#include "store/file_check_testing.h"
#include "store/free_entries.h"
#include "store/index_slots.h"
#include "store/pointer_file.h"
#include "store/program.h"
#include "store/record_layout.h"
#include "store/store_testing.h"
#include "store/test_program.h"

using TestProgram = TestProgramOf<store::Program>;

namespace {

using store_testing::disk_chain;
using store_testing::disk_index;
using store_testing::Fields;
using store_testing::file_bytes;
using Ints = std::vector<int>;

// Cuts the blanks that pad a screen row. For a row of blanks alone find_last_not_of gives npos,
// and npos + 1 wraps to 0, so the result is empty.
std::string trimmed(const std::string& row) {
  return row.substr(0, row.find_last_not_of(' ') + 1);
}

class Chains : public ::testing::Test {
 protected:
  void SetUp() override { store_testing::create_video_file(p); }

  // A failed add is recorded along with the program's dump, but the test runs on with 0 as the
  // entry number, so failures after it may only follow from this one.
  int add(const Fields& f) {
    int n = store_testing::add_entry(app, f);
    EXPECT_NE(n, 0) << p.dump();
    return n;
  }
  // With the defaults an entry joins the Title, Year and Category chains and no other, because its
  // director and both names are empty. The shared year and category put such entries into one
  // chain in each of those two indexes.
  int add(const std::string& title, const std::string& year = "1980",
          const std::string& director = "", const std::string& category = "1") {
    return add(Fields{title, year, director, category, "", ""});
  }
  void remove(int n) { store_testing::delete_entry(app, n); }
  void change(int n, int field, const std::string& value) {
    store_testing::change_key_field(app, n, field, value);
  }
  int slot(int index, const std::string& key) { return store::slot_of(index, key); }
  std::string entries() const { return file_bytes(p, "FILMS.V"); }
  // Read from the file on disk, not from memory: the status character, then twelve links of five
  // digits, a next and a previous one for each index.
  std::string header(int n) const {
    return entries().substr(store_testing::record_at(n), store::kHeaderLength);
  }

  TestProgram p;
  // Bound to a member of p, so p has to stay declared above it: members are built in the order of
  // their declaration.
  store::Program& app = p.app;
};

TEST_F(Chains, FirstEntryOfASlotAndTheIndexesItIsLeftOutOf) {
  int n = add(Fields{"Alien", "1979", "\\none", "8", "Weaver", ""});
  // An entry alone in its chains has no neighbours, so all its links are zero behind the status: 1
  // + 6 * 2 * 5 = 61 characters.
  EXPECT_EQ(header(n), "1" + std::string(60, '0'));
  const std::string slots = file_bytes(p, "FILMS.VPO");
  // Slots are two-byte words numbered from 1, low byte first. Only the low byte is read, which is
  // enough for entry numbers below 256.
  auto word = [&](int s) { return static_cast<unsigned char>(slots[(s - 1) * 2]); };
  EXPECT_EQ(word(slot(1, "ALIEN")), n);
  EXPECT_EQ(word(slot(3, "WEAVER")), n);
  // A year's slot is 2705 plus its last two digits, so 1979 gives 2784. The next line is the slot
  // of category 8; category 1 has 2835.
  EXPECT_EQ(word(2705 + 79), n);
  EXPECT_EQ(word(2842), n);
  EXPECT_TRUE(disk_index(p, 2).empty());  // "\" keeps it out of the Director index
  EXPECT_TRUE(disk_index(p, 4).empty());  // so does a blank name
  EXPECT_EQ(slots.substr(store_testing::word_at(store::kCountWord)),
            std::string("\x01\x00\x01\x00", 4));

  // Deleting it takes it out of the indexes that hold it and leaves the others alone.
  int other = add(Fields{"Brazil", "1985", "Gilliam", "3", "Pryce", "Greist"});
  remove(n);
  EXPECT_EQ(disk_index(p, 1), (Ints{other}));
  // The deleted entry's links for this index were zero because it was never in it, which looks the
  // same as being alone in a chain. Unlinking must tell the two apart by the value.
  EXPECT_EQ(disk_index(p, 2), (Ints{other}));
  EXPECT_EQ(disk_index(p, 3), (Ints{other}));
  EXPECT_EQ(disk_index(p, 6), (Ints{other}));

  // An entry without a title is in the Title index all the same, and leaves it when deleted.
  int untitled = add(Fields{"", "", "", "", "", ""});
  // An empty title has no letters to choose a slot by and goes to slot 1.
  EXPECT_EQ(disk_chain(p, 1, 1), (Ints{untitled}));
  remove(untitled);
  EXPECT_EQ(disk_index(p, 1), (Ints{other}));
  store_testing::expect_sound(p);
}

TEST_F(Chains, OrderInsideASlot) {
  struct Case {
    const char* what;
    int index;
    std::vector<Fields> entries;  // linked in this order as entries 1, 2, ...
    // The expected chain from its head on, as entry numbers.
    Ints order;
  };
  // In the case of equal names, entry 2 (1979) precedes the two of 1982, and of those 3, linked
  // later, precedes 1. Entry 4 comes last although 1950 is the earliest year, because Scotty is
  // another name and the year counts only between equal ones.
  const Case cases[] = {
      {"equal title keys: the later first",
       1,
       {{"Alien", "1979", "", "1", "", ""}, {"ALIEN", "1986", "", "1", "", ""}},
       {2, 1}},
      {"articles are passed over",
       1,
       {{"Abyss", "", "", "", "", ""},
        {"An Abyss", "", "", "", "", ""},
        {"Abc", "", "", "", "", ""},
        {"the abyss", "", "", "", "", ""}},
       {3, 4, 2, 1}},  // the stored title keeps its blanks: a shorter key sorts first
      {"equal names by year, then the later first",
       2,
       {{"T1", "1982", "Scott", "", "", ""},
        {"T2", "1979", "SCOTT", "", "", ""},
        {"T3", "1982", "Scott", "", "", ""},
        {"T4", "1950", "Scotty", "", "", ""}},
       {2, 3, 1, 4}},
      {"one year by title",
       5,
       {{"Zulu", "1964", "", "", "", ""},
        {"The Birds", "1963", "", "", "", ""},
        {"Becket", "1964", "", "", "", ""}},
       {3, 1}},
      {"one category by title",
       6,
       {{"Zulu", "", "", "3", "", ""},
        {"Alien", "", "", "8", "", ""},
        {"A Zoo", "", "", "3", "", ""},
        {"Becket", "", "", "3", "", ""}},
       {4, 3, 1}},
  };
  for (const auto& c : cases) {
    // A new program for each case, so that entry numbers start at 1 again and no chain holds
    // entries of an earlier case.
    TestProgram q;
    store_testing::create_video_file(q);
    for (const auto& e : c.entries) ASSERT_NE(store_testing::add_entry(q.app, e), 0) << c.what;
    // The expected head is put into the current record only to work out its slot; it is not added
    // again. Entries of other slots are missing from the expected order: The Birds (1963) is in
    // slot 2768, the two films of 1964 in 2769.
    store_testing::fill_entry(q.app, c.entries[c.order[0] - 1]);
    int s = store::slot_of(c.index, store::index_key(q.app.current, c.index));
    EXPECT_EQ(disk_chain(q, c.index, s), c.order) << c.what;
    store_testing::expect_sound(q);
  }
}

TEST_F(Chains, LinkAndUnlinkAtHeadMiddleAndTail) {
  // All four titles begin with BA and so share this slot, which lets the order of adding decide
  // whether a link lands at the tail, the head or the middle.
  const int s = slot(1, "BA");
  int bag = add("Bag");
  int bat = add("Bat");  // tail
  int baa = add("Baa");  // head
  int bad = add("Bad");  // middle
  EXPECT_EQ(disk_chain(p, 1, s), (Ints{baa, bad, bag, bat}));
  remove(bad);
  EXPECT_EQ(disk_chain(p, 1, s), (Ints{baa, bag, bat}));
  // Removing the head has to move the slot on to the next entry and clear that entry's previous
  // link.
  remove(baa);
  EXPECT_EQ(disk_chain(p, 1, s), (Ints{bag, bat}));
  remove(bat);
  EXPECT_EQ(disk_chain(p, 1, s), (Ints{bag}));
  remove(bag);
  EXPECT_EQ(disk_chain(p, 1, s), Ints{});
  // 5772 bytes are 2886 words. With the last entry gone not only the slots but also the counts
  // kept in this file are back to zero.
  EXPECT_EQ(file_bytes(p, "FILMS.VPO"), std::string(5772, '\0'));
  // The deleted records keep their fields behind an empty header.
  EXPECT_EQ(header(bag), store::empty_header());
  EXPECT_EQ(entries().substr(store_testing::field_at(bag, store::kTitle), 3), "Bag");
  store_testing::expect_sound(p);
}

TEST_F(Chains, UpdateFlagsOfAChange) {
  // Row f lists the indexes that a change of field f must relink, row 0 being unused. A title also
  // orders the Year and Category chains, and a year orders equal names in the three name indexes,
  // so these two fields touch more than their own index.
  const std::array<Ints, 7> touched = {Ints{},  Ints{1, 5, 6}, Ints{2, 3, 4, 5}, Ints{2},
                                       Ints{6}, Ints{3},       Ints{4}};
  const std::array<std::string, 7> before = {"",  "Alien",    "1979",  "Scott",
                                             "8", "Skerritt", "Weaver"};
  EXPECT_EQ(store::change_update_flags(before, before), (std::array<int, 7>{}));
  for (int f = 1; f <= 6; ++f) {
    auto after = before;
    // The title changes here from Alien to alien, in case alone, and its three flags are still
    // expected.
    after[f] = f == 2 ? "1980" : "alien";
    std::array<int, 7> want{};
    for (int i : touched[f]) want[i] = 1;
    EXPECT_EQ(store::change_update_flags(before, after), want) << "field " << f;
  }
}

TEST_F(Chains, AChangeRelinksOnlyTheFlaggedIndexes) {
  add(Fields{"Alien", "1979", "Scott", "8", "Skerritt", "Weaver"});
  int e = add(Fields{"Aliens", "1986", "Cameron", "8", "Biehn", "Weaver"});
  add(Fields{"Alien 3", "1992", "Fincher", "8", "Dance", "Weaver"});
  add(Fields{"Abyss", "1989", "Cameron", "8", "Harris", "Mastrantonio"});
  const std::string old = header(e);

  change(e, store::kCategory, "1");
  const std::string now = header(e);
  // Only the Category links (positions 51..60) may move; the rest stay as they were.
  EXPECT_EQ(now.substr(0, 51), old.substr(0, 51));
  EXPECT_EQ(disk_chain(p, 6, 2835), (Ints{e}));
  EXPECT_EQ(disk_chain(p, 6, 2842), (Ints{4, 1, 3}));
  EXPECT_EQ(disk_chain(p, 4, slot(4, "WE")), (Ints{1, e, 3}));

  change(e, store::kYear, "1970");  // the woman's chain orders equal names by year
  // The years are now 1970, 1979 and 1992. Before the change the entry stood between the other two
  // with 1986.
  EXPECT_EQ(disk_chain(p, 4, slot(4, "WE")), (Ints{e, 1, 3}));
  EXPECT_EQ(disk_chain(p, 2, slot(2, "CA")), (Ints{e, 4}));
  EXPECT_EQ(disk_chain(p, 5, 2705 + 70), (Ints{e}));
  // The entry was the only one of 1986, so its old slot must be empty and not still name it.
  EXPECT_EQ(disk_chain(p, 5, 2705 + 86), Ints{});
  store_testing::expect_sound(p);
}

// Saving a changed entry links it with its fields cut of their trailing blanks; it must go
// where its record's keys, padded to the field, belong.
TEST(ChainKeys, AnEntryIsPlacedByTheKeysItsRecordHolds) {
  struct Case {
    const char* what;
    Fields other, changed;
    int field;
    std::string value;
  };
  // Comparing a cut key with padded ones would go wrong in each case. SCOTT without blanks would
  // sort before the padded SCOTT of 1980 instead of equal to it, and the year 1990 would never be
  // looked at. ALIEN would sort before ALIEN\x01 as the shorter key, whereas padded its next byte
  // is a blank (32), which lies above 1, so it belongs after.
  const Case cases[] = {
      {"a name equal to one of an earlier year",
       {"T1", "1980", "SCOTT", "1", "", ""},
       {"T2", "1990", "OTHER", "1", "", ""},
       store::kDirector,
       "SCOTT"},
      {"a title whose next byte lies below the blank",
       {"ALIEN\x01", "1980", "", "1", "", ""},
       {"BETA", "1980", "", "1", "", ""},
       store::kTitle,
       "ALIEN"},
      {"a title that is an article alone",
       {"THE", "1980", "", "1", "", ""},
       {"BETA", "1980", "", "1", "", ""},
       store::kTitle,
       "THE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestProgram p;
    store::Program& app = p.app;
    store_testing::create_video_file(p);
    ASSERT_NE(store_testing::add_entry(app, c.other), 0);
    const int n = store_testing::add_entry(app, c.changed);
    ASSERT_NE(n, 0);
    // Reading fills the buffer with the links that unlinking needs. Unlinking leaves the buffer
    // alone, so the same one can be changed and linked again.
    ASSERT_EQ(store::read_entry(app, n, app.current), 0);
    store::set_all_update_flags(app);
    ASSERT_EQ(store::unlink_entry(app, n, app.current), 0);
    app.current.field[c.field] = c.value;
    // With false the record is not read again, which would replace the new value by the old one.
    ASSERT_EQ(store::link_entry(app, n, app.current, false), 0);
    store_testing::expect_sound(p);
  }
}

// What linking writes must not depend on whether the chain's keys were known beforehand.
TEST_F(Chains, KnownKeysWriteTheSameBytesAsReadingTheChain) {
  const char* names[] = {"Ford", "Fonda", "Fox", "Hawks", "Huston", "Hitchcock"};
  auto run = [&](TestProgram& q, bool forget) {
    store_testing::create_video_file(q);
    for (int k = 0; k < 120; ++k) {
      // Forgetting before each add and each delete makes this run read its chains from the file
      // every time.
      if (forget) store::forget_chain_cache(q.app);
      // The differing moduli give titles that collide in their slots and sometimes differ only by
      // the article; k = 9, for example, gives "The BC9".
      std::string title = (k % 3 == 0 ? "The " : "") +
                          std::string(1, static_cast<char>('A' + k % 4)) +
                          std::string(1, static_cast<char>('A' + k % 7)) + std::to_string(k % 11);
      Fields f{title,
               std::to_string(1940 + k % 9),
               names[k % 6],
               std::string(1, "123A"[k % 4]),
               names[(k + 1) % 6],
               k % 5 ? names[(k + 2) % 6] : ""};
      ASSERT_NE(store_testing::add_entry(q.app, f), 0);
      // Every tenth round also deletes entry k / 2, that is 4, 9, 14 and so on up to 59, so that
      // unlinking and the adds that follow it are compared too.
      if (k % 10 == 9) {
        if (forget) store::forget_chain_cache(q.app);
        store_testing::delete_entry(q.app, k / 2);
      }
    }
  };
  TestProgram cached, fresh;
  run(cached, false);
  run(fresh, true);
  EXPECT_EQ(file_bytes(cached, "FILMS.V"), file_bytes(fresh, "FILMS.V"));
  EXPECT_EQ(file_bytes(cached, "FILMS.VPO"), file_bytes(fresh, "FILMS.VPO"));
  store_testing::expect_sound(fresh);
  // Shows that the first run really worked from known keys. If both runs read the chains, equal
  // files would prove nothing.
  EXPECT_GT(fresh.faults.count(platform::FaultyFiles::kRead),
            cached.faults.count(platform::FaultyFiles::kRead) * 5);
}

// Each write of a link fails in turn: the window names the file and the action, Esc keeps what
// was written before it, Return writes it again and the link ends as if nothing had failed.
// The entry's own record is written first, so that whatever was written before a failure, no
// chain names an entry whose links do not lead on.
TEST(ChainFaults, EveryWriteOfALinkFailsInTurn) {
  auto prepare = [](TestProgram& q) {
    store_testing::create_video_file(q);
    for (const char* t : {"Baa", "Bat"})
      store_testing::add_entry(q.app, Fields{t, "1980", "Lean", "2", "", ""});
    store_testing::fill_entry(q.app, Fields{"Bag", "1980", "Lean", "2", "", ""});
    ASSERT_EQ(store::write_new_entry(q.app, 3, q.app.current), 0);
    // Entry 3 is now written and counted but in no chain, the state from which linking starts.
    store::count_new_entry(q.app.file, 3);
    store::set_all_update_flags(q.app);
  };
  TestProgram clean;
  prepare(clean);
  const int before = clean.faults.count(platform::FaultyFiles::kWrite);
  ASSERT_EQ(store::link_entry(clean.app, 3, clean.app.current, true), 0);
  const int writes = clean.faults.count(platform::FaultyFiles::kWrite) - before;
  // Its own record; the headers of Bat (the next in all four indexes) and Baa (the one before
  // in Title, Year and Category), each written once; the pointer file; its status.
  ASSERT_EQ(writes, 1 + 2 + 1 + 1);
  // The fourth of the five writes. The pointer file has to change because of the Director index:
  // all three entries have the same name and year, so Bag, the latest, becomes the head of that
  // chain.
  const int pointer_write = writes - 1;
  const std::string want_entries = file_bytes(clean, "FILMS.V");
  const std::string want_pointers = file_bytes(clean, "FILMS.VPO");

  for (int k = 1; k <= writes; ++k) {
    for (const std::string& key : {keys::kEsc, keys::kReturn}) {
      TestProgram q;
      // Each failure needs a new program, as the one before may have left its entry linked
      // half-way.
      prepare(q);
      const std::string old_pointers = file_bytes(q, "FILMS.VPO");
      // Write k from here on fails with status 2. The writes made while preparing do not count.
      q.faults.fail(platform::FaultyFiles::kWrite, k, 2);
      q.keys({key});
      const int st = store::link_entry(q.app, 3, q.app.current, true);
      const std::string name = k == pointer_write ? "FILMS.VPO" : "FILMS.V";
      EXPECT_EQ(trimmed(q.shown_row(1)), "Error 2.  Unable to write " + name + ".") << k;
      // The failure happens once, so the repeated write succeeds and the files must match the
      // undisturbed run byte for byte.
      if (key == keys::kReturn) {
        EXPECT_EQ(st, 0) << k;
        EXPECT_EQ(file_bytes(q, "FILMS.V"), want_entries) << k;
        EXPECT_EQ(file_bytes(q, "FILMS.VPO"), want_pointers) << k;
        store_testing::expect_sound(q);
        continue;
      }
      EXPECT_EQ(st, 2) << k;
      const std::string entries = file_bytes(q, "FILMS.V");
      // Its links are on the disk from the first write on, its status "1" only at the end; the
      // slots in memory are what the pointer file holds.
      EXPECT_EQ(store_testing::link_on_disk(entries, 3, 1), k > 1 ? 2 : 0) << k;
      EXPECT_EQ(entries.substr(store_testing::record_at(3), 1), "0") << k;
      // The previous link of Bat, whose header is the second write. It names Bag only if the
      // failure came later; up to then it still names Baa.
      EXPECT_EQ(store_testing::link_on_disk(entries, 2, 1, false), k > 2 ? 3 : 1) << k;
      const std::string pointers = file_bytes(q, "FILMS.VPO");
      // Only a failure of the fifth write, the status, comes after the pointer file has been
      // written.
      EXPECT_EQ(pointers, k > pointer_write ? want_pointers : old_pointers) << k;
      store::VideoFile on_disk;
      store::load_pointer_bytes(on_disk, pointers);
      // Up to the fourth write this means that the changed slots were put back in memory; at the
      // fifth, that they were kept.
      EXPECT_EQ(q.app.file.slots, on_disk.slots) << k;
      // What is left is a waiting entry, or one linked half-way: Recover mends either.
      const store::CheckReport report = store_testing::check_files(q.disk());
      EXPECT_TRUE(report.needs(store::Mend::kRecover)) << k;
      EXPECT_FALSE(report.needs(store::Mend::kFix) || report.needs(store::Mend::kNeither))
          << k << store_testing::fault_lines(report);
    }
  }
}

TEST(ChainFaults, EveryWriteOfAnUnlinkFailsInTurn) {
  auto prepare = [](TestProgram& q) {
    store_testing::create_video_file(q);
    // The entry to be taken out, Bag, stands in the middle of its Title, Year and Category chains,
    // so two neighbours change in each and no slot does.
    for (const char* t : {"Baa", "Bag", "Bat"})
      store_testing::add_entry(q.app, Fields{t, "1980", "", "2", "", ""});
    ASSERT_EQ(store::read_entry(q.app, 2, q.app.current), 0);
    store::set_all_update_flags(q.app);
  };
  TestProgram clean;
  prepare(clean);
  const int before = clean.faults.count(platform::FaultyFiles::kWrite);
  ASSERT_EQ(store::unlink_entry(clean.app, 2, clean.app.current), 0);
  const int writes = clean.faults.count(platform::FaultyFiles::kWrite) - before;
  // Unlike linking, unlinking writes a neighbour once for each index, even though Baa and Bat are
  // the neighbours in all three.
  ASSERT_EQ(writes, 3 * 2);  // Title, Year, Category: both neighbours
  const std::string want = file_bytes(clean, "FILMS.V");
  EXPECT_EQ(disk_chain(clean, 1, 27), (Ints{1, 3}));

  for (int k = 1; k <= writes; ++k) {
    for (const std::string& key : {keys::kEsc, keys::kReturn}) {
      TestProgram q;
      prepare(q);
      q.faults.fail(platform::FaultyFiles::kWrite, k, 2);
      q.keys({key});
      const int st = store::unlink_entry(q.app, 2, q.app.current);
      EXPECT_EQ(trimmed(q.shown_row(1)), "Error 2.  Unable to write FILMS.V.") << k;
      // Return repeats the write and the operation goes on to its end; Esc hands back the status
      // of the failed write.
      EXPECT_EQ(st, key == keys::kReturn ? 0 : 2) << k;
      if (key == keys::kReturn) {
        EXPECT_EQ(file_bytes(q, "FILMS.V"), want) << k;
      }
    }
  }
}

class DamagedChains : public Chains {};

TEST_F(DamagedChains, LoopsAndLinksOutOfRangeShowTheWindowInsteadOfHanging) {
  struct Case {
    const char* what;
    std::size_t offset;     // in the entry file
    std::string bytes;      // written there
    store::FaultKind seen;  // what the checker calls it
  };
  using K = store::FaultKind;
  const Case cases[] = {
      {"a loop back to the first", store_testing::record_at(2) + store::next_link_at(1), "00001",
       K::kLoop},  // entry 2's next link: entry 1
      {"a link to itself", store_testing::record_at(2) + store::next_link_at(1), "00002", K::kLoop},
      {"a link beyond 32767", store_testing::record_at(2) + store::next_link_at(1), "40000",
       K::kLinkOutside},
      {"a link past the end of the file", store_testing::record_at(2) + store::next_link_at(1),
       "00300", K::kLinkOutside},
      {"a garbage record in the chain", store_testing::record_at(2), "x", K::kNotEntryRecord},
  };
  for (const auto& c : cases) {
    TestProgram q;
    store_testing::create_video_file(q);
    store_testing::add_entry(q.app, Fields{"Baa", "", "", "", "", ""});
    store_testing::add_entry(q.app, Fields{"Bab", "", "", "", "", ""});
    store_testing::patch_file(q, "FILMS.V", c.offset, c.bytes);
    // The patch went straight to the file. With the chain still known from the adds, linking could
    // find its place without reading the damage.
    store::forget_chain_cache(q.app);
    // Baz sorts after both entries, so the search for its place has to go through entry 2, where
    // each case has its damage.
    store_testing::fill_entry(q.app, Fields{"Baz", "", "", "", "", ""});
    ASSERT_EQ(store::write_new_entry(q.app, 3, q.app.current), 0);
    const std::string before = file_bytes(q, "FILMS.V");
    store::set_all_update_flags(q.app);
    q.keys({keys::kReturn, keys::kEsc});  // the walk is tried again once, then given up
    EXPECT_EQ(store::link_entry(q.app, 3, q.app.current, false), status::kDamagedRecord) << c.what;
    EXPECT_EQ(trimmed(q.shown_row(1)), "Error 99.  Unable to read FILMS.V.") << c.what;
    // Both keys were used, so the window came up for the first try and again after Return.
    EXPECT_EQ(q.keyboard.pending(), 0u) << c.what;
    // The place is looked for before anything is written, so giving up leaves the file as it was.
    EXPECT_EQ(file_bytes(q, "FILMS.V"), before) << c.what;
    EXPECT_TRUE(store_testing::check_files(q.disk()).has(c.seen)) << c.what;
  }
}

TEST_F(DamagedChains, SlotsOutsideTheFileAndNeighboursThatAreNoRecords) {
  add("Baa");
  add("Bab");
  // A slot naming an entry past the end of the file.
  app.file.slots[slot(1, "CA")] = 500;
  store_testing::fill_entry(app, Fields{"Cat", "", "", "", "", ""});
  ASSERT_EQ(store::write_new_entry(app, 3, app.current), 0);
  store::set_all_update_flags(app);
  p.keys({keys::kEsc});
  EXPECT_EQ(store::link_entry(app, 3, app.current, false), status::kDamagedRecord);

  // Unlinking an entry whose neighbour lies past the end writes nothing there.
  ASSERT_EQ(store::read_entry(app, 2, app.current), 0);
  // Only the copy in memory gets the bad link; the record on disk still has its true neighbours.
  app.current.next[1] = 700;
  const auto size = entries().size();
  p.keys({keys::kEsc});
  EXPECT_EQ(store::unlink_entry(app, 2, app.current), status::kDamagedRecord);
  // Writing a header for entry 700 would have made the file longer.
  EXPECT_EQ(entries().size(), size);
  EXPECT_EQ(trimmed(p.shown_row(1)), "Error 99.  Unable to read FILMS.V.");
}

TEST_F(DamagedChains, ShortFilesReadAsEmpty) {
  add("Baa");
  store_testing::patch_file(p, "FILMS.VPO", 0, "");
  // Three bytes hold the word of slot 1 and half of that of slot 2. The missing part counts as
  // zero, and reading still returns 0 instead of an error.
  std::filesystem::resize_file(p.folder + "/FILMS.VPO", 3);
  std::filesystem::resize_file(p.folder + "/FILMS.VAV", 1);
  ASSERT_EQ(store::read_pointer_file(app), 0);
  ASSERT_EQ(store::read_free_list(app), 0);
  EXPECT_EQ(app.file.slots[2], 0);
  EXPECT_EQ(app.file.highest_entry, 0);
  EXPECT_EQ(app.file.free_list[1], 0);
}

}  // namespace
