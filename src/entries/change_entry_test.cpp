/*
 * Deletes entries, saves them after an edit and writes them back on a working video file, then
 * checks the outcome mostly in the bytes on disk. Entries are added first; view then puts one into
 * app.current, with its number and old key fields in app.entries, which is the state the functions
 * of change_entry.cpp start from. Edits go straight into app.current.field, so no editor runs. The
 * last test repeats a deletion and two kinds of save while the disk calls fail in turn.
 */
#include "entries/change_entry.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "entries/adding_testing.h"
#include "entries/program.h"
#include "platform/keys.h"
#include "store/chain_cache.h"
#include "store/entry_record.h"
#include "store/fault_sweep_testing.h"
#include "store/file_check_testing.h"
#include "store/index_slots.h"
#include "store/pointer_file.h"
#include "store/record_layout.h"
#include "store/store_testing.h"
#include "store/test_program.h"
#include "store/words.h"
#include "text/text.h"

using TestProgram = TestProgramOf<entries::Program>;

namespace {

using adding_testing::Adding;

// Puts entry n on view as the Entry view does: read into buffer 1, its key fields kept.
void view(entries::Program& app, int n) {
  ASSERT_EQ(store::read_entry(app, n, app.current), 0);
  app.entries.current_entry = n;
  // Kept trimmed because save_changed_entry trims the new values before comparing; it also unlinks
  // by these old values, so they must be taken before a test edits the buffer.
  for (int f = 1; f <= 6; ++f)
    app.entries.kept_key_fields[f] = text::trim_right(app.current.field[f]);
}

// Reads the entry afresh each time, since delete_question unlinks by the links in the buffer and
// an earlier deletion may have changed them. The default key is a small d although the question
// compares with a capital D: the key arrives in upper case.
entries::DeleteAnswer delete_entry(Adding& a, int n, const std::string& key = "d") {
  view(a.p.app, n);
  a.p.keys({key});
  return entries::delete_question(a.p.app, a.p.app.current);
}

TEST(DeleteQuestion, AnyKeyButDKeepsTheEntryAndIsHandedBack) {
  Adding a;
  a.add({"ALIEN"});
  const std::string entries_before = a.entry_file(), pointers_before = a.pointer_file();
  // Each refusal leaves entry 1 as it was, so the same entry can be asked about four times.
  for (const std::string& key : {std::string("x"), keys::kEsc, keys::kReturn, std::string("1")}) {
    entries::DeleteAnswer answer = delete_entry(a, 1, key);
    EXPECT_FALSE(answer.deleted);
    EXPECT_EQ(answer.key, key == "x" ? "X" : key);
    EXPECT_EQ(a.p.text(24, 21, 45), "Type 'D' to delete entry,");
    EXPECT_EQ(a.p.text(25, 21, 52), "any other character to keep it: ");
  }
  EXPECT_EQ(a.entry_file(), entries_before);
  EXPECT_EQ(a.pointer_file(), pointers_before);
  EXPECT_EQ(a.p.app.file.entry_count, 1);
  store_testing::expect_sound(a.p);
}

TEST(DeleteQuestion, DeletedNumbersAreReusedMostRecentFirstThenTheNextNewOne) {
  Adding a;
  a.add({"AA", "AB", "AC", "AD", "AE"});
  // The order matters: the free list works as a stack, so after 2, 4, 3 the next numbers handed
  // out are 3, 4, 2.
  for (int n : {2, 4, 3}) EXPECT_TRUE(delete_entry(a, n).deleted) << n;

  EXPECT_TRUE(a.shown(24, "Entry 3 deleted.  Updating sort and search indexes.", 17));
  EXPECT_EQ(a.p.row(24), std::string(80, ' '));  // the screen is cleared afterwards
  // The record keeps its fields behind the empty header and is in no index.
  EXPECT_EQ(a.record(3).substr(0, store::kHeaderLength), store::empty_header());
  EXPECT_EQ(a.title_on_disk(3), "AC");
  EXPECT_EQ(store_testing::disk_index(a.p, 1), (std::vector<int>{1, 5}));
  EXPECT_EQ(a.count_on_disk(), 2);
  // Entry 5 is still in use, so the highest number stays at 5 while the count falls from 5 to 2.
  EXPECT_EQ(a.highest_on_disk(), 5);
  const std::string free_list = a.available_file();
  // Word 1 gives the position of the last word in use, not how many numbers are free: three free
  // numbers fill words 2 to 4, so it says 4. An emptied list says 0.
  EXPECT_EQ(store::get_word(free_list, 1), 4);
  EXPECT_EQ(store::get_word(free_list, 2), 2);
  EXPECT_EQ(store::get_word(free_list, 3), 4);
  EXPECT_EQ(store::get_word(free_list, 4), 3);
  store_testing::expect_sound(a.p);

  // One title more than there are free numbers: the first three take 3, 4 and 2, and the fourth
  // gets the new number 6, one above the highest.
  a.add({"BA", "BB", "BC", "BD"});
  EXPECT_EQ(a.title_on_disk(3), "BA");
  EXPECT_EQ(a.title_on_disk(4), "BB");
  EXPECT_EQ(a.title_on_disk(2), "BC");
  EXPECT_EQ(a.title_on_disk(6), "BD");
  // Title order, not number order: AA is 1, AE is 5, then BA, BB, BC and BD stand in the reused
  // records 3, 4 and 2 and the new record 6.
  EXPECT_EQ(store_testing::disk_index(a.p, 1), (std::vector<int>{1, 5, 3, 4, 2, 6}));
  EXPECT_EQ(store::get_word(a.available_file(), 1), 0);
  EXPECT_EQ(a.count_on_disk(), 6);
  EXPECT_EQ(a.highest_on_disk(), 6);
  store_testing::expect_sound(a.p);
}

TEST(DeleteQuestion, DeletingTheHighestEntryLowersItAndReusesItNext) {
  Adding a;
  a.add({"ALIEN", "BRAZIL", "CHINATOWN"});
  ASSERT_TRUE(delete_entry(a, 3).deleted);
  // Deleting the top entry lowers the highest number from 3 to 2, yet 3 also goes on the free
  // list, from which the next addition takes it.
  EXPECT_EQ(a.highest_on_disk(), 2);
  EXPECT_EQ(a.count_on_disk(), 2);
  EXPECT_EQ(store::get_word(a.available_file(), 1), 2);
  EXPECT_EQ(store::get_word(a.available_file(), 2), 3);
  store_testing::expect_sound(a.p);

  a.add({"DUNE"});
  EXPECT_EQ(a.title_on_disk(3), "DUNE");
  EXPECT_EQ(a.highest_on_disk(), 3);
  EXPECT_EQ(store::get_word(a.available_file(), 1), 0);
  store_testing::expect_sound(a.p);
}

TEST(DeleteQuestion, ARecordThatCannotBeWrittenIsKept) {
  Adding a;
  a.add({"ALIEN", "BRAZIL"});
  const std::string entries_before = a.entry_file(), pointers_before = a.pointer_file(),
                    free_before = a.available_file();
  // The first write of a deletion is the entry's own record with status 0. When it fails nothing
  // else has been touched, so all three files must stay byte for byte the same.
  a.p.faults.fail(platform::FaultyFiles::kWrite, 1, 255);
  view(a.p.app, 2);
  // D answers the question and Esc cancels the error window that the failed write brings up.
  a.p.keys({"D", keys::kEsc});
  entries::DeleteAnswer answer = entries::delete_question(a.p.app, a.p.app.current);
  EXPECT_FALSE(answer.deleted);
  EXPECT_EQ(answer.key, "");  // the D must not be taken for a command by the caller
  EXPECT_EQ(a.entry_file(), entries_before);
  EXPECT_EQ(a.pointer_file(), pointers_before);
  EXPECT_EQ(a.available_file(), free_before);
  EXPECT_EQ(a.p.app.file.entry_count, 2);
  // delete_question clears the status in the buffer before writing, so it has to put the buffer
  // back from its copy; otherwise a later write back would mark a linked entry as deleted.
  EXPECT_EQ(a.p.app.current.field[store::kHeader][0], '1');
  store_testing::expect_sound(a.p);
}

// Three entries of one category, linked the way an addition links them.
struct Changing : Adding {
  // Numbers follow the order of adding: BRAZIL is 1, BLADE RUNNER 2, BATMAN 3. By title that gives
  // 3, 2, 1, so entry 2, the one changed below, starts with a neighbour on either side.
  Changing() {
    using F = store_testing::Fields;
    for (const F& f :
         {F{"BRAZIL", "1985", "GILLIAM, TERRY", "3", "PRYCE, JONATHAN", "GREIST, KIM"},
          F{"BLADE RUNNER", "1982", "SCOTT, RIDLEY", "3", "FORD, HARRISON", "YOUNG, SEAN"},
          F{"BATMAN", "1989", "BURTON, TIM", "3", "KEATON, MICHAEL", "BASINGER, KIM"}})
      EXPECT_NE(store_testing::add_entry(p.app, f), 0);
  }
};

struct Change {
  int field;
  std::string value;
  // Empty for a field that no index is built on: the entry is then only written back, without the
  // notice.
  std::set<int> relinked;                                // indexes whose chains change
  std::vector<std::pair<int, std::vector<int>>> orders;  // index, its entries in order after
};

TEST(SaveChangedEntry, RelinksOnlyTheIndexesOfTheChangedKeyFields) {
  // Each case changes entry 2. With category 5 it leaves the two entries of category 3, which come
  // first by title, so index 6 reads 3, 1, 2. With year 1990 it moves behind 1985 and 1989, so
  // index 5 goes from 2, 1, 3 to 1, 3, 2, while the title order stays.
  const Change cases[] = {
      {store::kMinutes, "117", {}, {{1, {3, 2, 1}}, {6, {3, 2, 1}}}},
      {store::kCategory, "5", {6}, {{1, {3, 2, 1}}, {6, {3, 1, 2}}}},
      {store::kTitle, "BUGSY", {1, 5, 6}, {{1, {3, 1, 2}}, {5, {2, 1, 3}}, {6, {3, 1, 2}}}},
      {store::kDirector, "ALLEN, WOODY", {2}, {{2, {2, 3, 1}}}},
      // Out of the index it was in: the unlink must see the director it had.
      {store::kDirector, "", {2}, {{2, {3, 1}}}},
      {store::kYear, "1990", {2, 3, 4, 5}, {{5, {1, 3, 2}}, {1, {3, 2, 1}}}},
  };
  for (const Change& c : cases) {
    SCOPED_TRACE("field " + std::to_string(c.field) + " = '" + c.value + "'");
    // New files for each case, so that the order one change leaves cannot alter what the next
    // expects.
    Changing a;
    const std::string entries_before = a.entry_file(), pointers_before = a.pointer_file();
    view(a.p.app, 2);
    a.p.app.current.field[c.field] = c.value;
    entries::save_changed_entry(a.p.app, a.p.app.current);

    EXPECT_EQ(a.shown(24, "Updating sort and search indexes.", 21), !c.relinked.empty());
    // Trimmed because a record pads its fields with spaces to a fixed length.
    EXPECT_EQ(text::trim_right(
                  a.record(2).substr(store::field_offset(c.field), store::field_length(c.field))),
              c.value);
    for (const auto& [index, order] : c.orders)
      EXPECT_EQ(store_testing::disk_index(a.p, index), order) << "index " << index;
    // Every other index is untouched on disk: its slots and every record's links for it.
    const std::string entries_after = a.entry_file(), pointers_after = a.pointer_file();
    for (int i = 1; i <= 6; ++i) {
      if (c.relinked.count(i)) continue;
      for (int n = 1; n <= 3; ++n) {
        std::size_t at = store_testing::record_at(n) + store::next_link_at(i);
        // An entry's two links for one index lie side by side, so one comparison starting at the
        // next link covers both.
        std::size_t both_links = 2 * store::kLinkDigits;
        EXPECT_EQ(entries_after.substr(at, both_links), entries_before.substr(at, both_links))
            << "entry " << n << " index " << i;
      }
      // The region's last slot belongs to it, so the end is taken from the word after it.
      std::size_t from = store_testing::word_at(store::index_region(i).first),
                  to = store_testing::word_at(store::index_region(i).last + 1);
      EXPECT_EQ(pointers_after.substr(from, to - from), pointers_before.substr(from, to - from))
          << "slots of index " << i;
    }
    // Relinking sets the status to 0 while the neighbours are rewritten; it must be 1 again at the
    // end, or the entry would pass for one still waiting.
    EXPECT_EQ(entries_after[store_testing::record_at(2)], '1');
    const std::size_t counters = store_testing::word_at(store::kCountWord);
    // A change neither adds nor removes an entry, so everything from the count word to the end of
    // the pointer file stays as it was.
    EXPECT_EQ(pointers_after.substr(counters), pointers_before.substr(counters));
    // The buffer holds the entry as the disk does, so that writing it back changes nothing.
    EXPECT_EQ(a.p.app.current.field[store::kHeader], a.record(2).substr(0, store::kHeaderLength));
    // Would put old links back into the chains if the buffer still had the header from before the
    // relink.
    entries::write_back(a.p.app, a.p.app.current);
    EXPECT_EQ(a.entry_file(), entries_after);
    store_testing::expect_sound(a.p);
  }
}

TEST(WriteBack, WritesTheRecordWithItsHeaderAsItStands) {
  Changing a;
  const std::string before = a.record(2);
  view(a.p.app, 2);
  a.p.app.current.field[store::kHotList] = "Y";
  entries::write_back(a.p.app, a.p.app.current);
  // The whole record is compared, so the one changed character also proves that the header and its
  // links were written unaltered.
  std::string expected = before;
  expected[777] = 'Y';
  EXPECT_EQ(a.record(2), expected);
  EXPECT_GT(a.p.app.file.entry_handle, 4);  // the set is open again
  store_testing::expect_sound(a.p);
}

// Every open, read, write and close of a deletion, and of saving a changed entry (relinked,
// or only written back), fails in turn, and the program is killed before each write: see
// fault_sweep_testing.h for what every run must leave.
struct SweptChange {
  const char* what;
  std::function<void(entries::Program&)> change;  // on the entry on view
  // Kept apart from the edit so that the edit belongs to the preparation and only the deletion or
  // save is swept.
  std::function<void(entries::Program&)> operation;
};

TEST(ChangeFaults, EveryCallOfADeletionAndOfSavingAChangedEntry) {
  const SweptChange swept[] = {
      {"deleting", [](entries::Program&) {},
       [](entries::Program& app) {
         app.keyboard.read_key(0);  // nothing typed ahead
         entries::delete_question(app, app.current);
       }},
      {"a new title and director",
       [](entries::Program& app) {
         app.current.field[store::kTitle] = "BUGSY";
         app.current.field[store::kDirector] = "LEVINSON, BARRY";
       },
       [](entries::Program& app) { entries::save_changed_entry(app, app.current); }},
      {"new minutes only",
       [](entries::Program& app) { app.current.field[store::kMinutes] = "117"; },
       [](entries::Program& app) { entries::save_changed_entry(app, app.current); }},
  };
  for (const SweptChange& c : swept) {
    SCOPED_TRACE(c.what);
    store_testing::SweptOperation<TestProgram> op;
    op.prepare = [&c](TestProgram& p) {
      using F = store_testing::Fields;
      store_testing::create_video_file(p, "FILMS", store_testing::kAllIndexesOn, "A:");
      // By title the order is ALIEN, BATMAN, BLADE RUNNER, BRAZIL, so entry 2 again has neighbours
      // on both sides to be rewritten. The new title BUGSY takes it to the end.
      for (const F& f :
           {F{"BRAZIL", "1985", "GILLIAM, TERRY", "3", "PRYCE, JONATHAN", "GREIST, KIM"},
            F{"BLADE RUNNER", "1982", "SCOTT, RIDLEY", "3", "FORD, HARRISON", "YOUNG, SEAN"},
            F{"BATMAN", "1989", "BURTON, TIM", "3", "KEATON, MICHAEL", "BASINGER, KIM"},
            F{"ALIEN", "1979", "SCOTT, RIDLEY", "4", "", "WEAVER, SIGOURNEY"}})
        ASSERT_NE(store_testing::add_entry(p.app, f), 0);
      // As after opening the file: the chains are read from the disk.
      store::forget_chain_cache(p.app);
      view(p.app, 2);
      c.change(p.app);
    };
    // The D answers the deletion question; save_changed_entry itself asks for no key.
    op.operate = [&c](TestProgram& p) { p.run(c.operation, {"D"}); };
    EXPECT_GT(store_testing::sweep_faults(op), 10);
  }
}

}  // namespace
