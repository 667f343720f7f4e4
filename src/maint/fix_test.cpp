/*
 * Tests Fix by running it in a headless program on a small file of films, with its keys scripted,
 * and then looking at the entries in use, the files' bytes and the screen. The plain tests cover a
 * sound file, the answer No, a table of damages and the marks. The fault tests make calls fail or
 * kill the program before a write, then run Fix again on what the disk holds and compare with what
 * an undisturbed run leaves.
 */
#include "maint/fix.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "maint/maint_testing.h"
#include "platform/keys.h"
#include "screen/progress_pace.h"
#include "search/program.h"
#include "store/entry_record.h"
#include "store/fault_sweep_testing.h"
#include "store/file_check_testing.h"
#include "store/free_entries.h"
#include "store/pointer_file.h"
#include "store/record_layout.h"
#include "store/store_testing.h"
#include "store/test_program.h"
#include "store/words.h"

using TestProgram = TestProgramOf<search::Program>;

namespace {

using maint_testing::entries_in_use;
using maint_testing::films;
using maint_testing::titles_in_use;
using maint_testing::write_waiting;
using store_testing::file_bytes;
using store_testing::patch_file;

using Titles = std::vector<std::string>;

// The frames are kept because the tests look for progress lines that later ones draw over. With
// "Y" alone the script runs out at the closing message; tests that go on past it add "X".
HeadlessRun fix(TestProgram& p, const std::vector<std::string>& keys = {"Y"}) {
  p.terminal.keep_frames = true;
  return p.run(maint::fix_damaged_file, keys);
}

// The number the next addition would get.
int next_number(TestProgram& p) {
  // Word 1 of the free-entry list is its top; at 0 the list is empty and the next number follows
  // the highest entry, as 3 gives 4 in the first test.
  int position = p.app.file.free_list[1];
  return store::next_entry_number(p.app, position, 0);
}

TEST(Fix, NumbersTheEntriesInUseAgainFromOneAndDropsDeletedOnes) {
  TestProgram p;
  films(p, {"ALIEN", "BRAZIL", "CHINATOWN", "DUNE"});
  // The gap lies in the middle, so DUNE has to move from record 4 to 3 and leaves a copy behind.
  store_testing::delete_entry(p.app, 3);
  // A clock a quarter of a second on at every look draws every progress line.
  p.clock.step_ms = screen::kProgressEveryMs;
  HeadlessRun run = fix(p, {"Y"});
  EXPECT_TRUE(run.script_ended) << p.dump();
  // A sound file: the checker found nothing, and the user is told what it looked at.
  p.expect_golden("maint/fix_of_a_sound_file");
  EXPECT_TRUE(run.showed(1, "PROCEDURE TO FIX A DAMAGED DATA FILE"));
  for (const char* shown :
       {"Transferring entry # 1", "Transferring entry # 2", "Transferring entry # 4"})
    EXPECT_TRUE(run.showed(10, shown, 3)) << shown;
  EXPECT_FALSE(run.showed(10, "Transferring entry # 3", 3));
  // The share is of the records gone through, not of the entries kept: records 1, 2 and 4 of 4
  // give 25, 50 and 100.
  for (const char* percent : {" 25 % complete", " 50 % complete", " 100 % complete"})
    EXPECT_TRUE(run.showed(10, percent, 42)) << percent;
  EXPECT_EQ(titles_in_use(p), (Titles{"ALIEN", "BRAZIL", "DUNE"}));
  EXPECT_EQ(p.app.file.highest_entry, 3);
  // With the gaps closed there is no free number left to offer, so the list has to be empty.
  EXPECT_EQ(p.app.file.free_list[1], 0);
  // The copy of DUNE left behind in record 4 is blanked: the next addition takes 4.
  EXPECT_EQ(store_testing::field_on_disk(file_bytes(p, "FILMS.V"), 4, store::kTitle), "");
  EXPECT_EQ(next_number(p), 4);
  store_testing::expect_sound(p);
}

TEST(Fix, AnsweredNoLeavesTheFileAsItWas) {
  TestProgram p;
  films(p, {"ALIEN", "BRAZIL"});
  store_testing::delete_entry(p.app, 1);
  // Taken after the deletion, so that a renumbering done in spite of the No would show as changed
  // bytes.
  const std::string entries = file_bytes(p, "FILMS.V"), pointers = file_bytes(p, "FILMS.VPO");
  EXPECT_FALSE(fix(p, {"N"}).script_ended);
  EXPECT_EQ(file_bytes(p, "FILMS.V"), entries);
  EXPECT_EQ(file_bytes(p, "FILMS.VPO"), pointers);
}

// The files of each case are damaged after the fixture is made, then read again as opening the
// file reads them; Fix leaves the entries named, sound.
TEST(Fix, RebuildsDamagedFilesKeepingEveryEntry) {
  struct Case {
    const char* what;
    std::function<void(TestProgram&)> damage;
    Titles kept;
    const char* said = "The file has been fixed.";  // the closing message
  };
  const std::string zero_pointers(store::kPointerBytes, '\0');
  const Case cases[] = {
      {"a zeroed pointer file",
       [&](TestProgram& p) { patch_file(p, "FILMS.VPO", 0, zero_pointers); },
       {"ALIEN", "BRAZIL", "CHINATOWN", "DUNE"}},
      {"a damaged record, skipped and counted",
       [](TestProgram& p) { patch_file(p, "FILMS.V", store_testing::record_at(2), "X?"); },
       {"ALIEN", "CHINATOWN", "DUNE"},
       "The file has been fixed.  1 damaged record was left out."},
      {"two damaged records",
       [](TestProgram& p) {
         // Two bytes are overwritten, the status and the first byte of the links after it. With
         // the status alone damaged the record would be kept, as the case after next shows.
         patch_file(p, "FILMS.V", store_testing::record_at(1), "??");
         patch_file(p, "FILMS.V", store_testing::record_at(4), "??");
       },
       {"BRAZIL", "CHINATOWN"},
       "The file has been fixed.  2 damaged records were left out."},
      {"a record whose status byte alone is damaged, kept as an entry",
       [](TestProgram& p) { patch_file(p, "FILMS.V", store_testing::record_at(2), "X"); },
       {"ALIEN", "BRAZIL", "CHINATOWN", "DUNE"},
       "The file has been fixed.  1 record kept whose status byte was damaged."},
      {"a damaged status byte past the highest number, where a chain reaches it",
       [](TestProgram& p) {
         // Both patches are needed: with the highest number lowered from 4 to 3, record 4 lies
         // past it, and only the chain that still reaches it tells that it is an entry.
         patch_file(p, "FILMS.V", store_testing::record_at(4), "?");
         patch_file(p, "FILMS.VPO", store_testing::word_at(store::kHighestWord), "\x03");
       },
       {"ALIEN", "BRAZIL", "CHINATOWN", "DUNE"}},
      {"values the entry form never stores, emptied",
       [](TestProgram& p) {
         // One value in each of two records, neither of them a title or a status, so both entries
         // stay and the message counts 2.
         patch_file(p, "FILMS.V", store_testing::field_at(2, store::kHotList), "x");
         patch_file(p, "FILMS.V", store_testing::field_at(3, store::kCategory), "Z");
       },
       {"ALIEN", "BRAZIL", "CHINATOWN", "DUNE"},
       "The file has been fixed.  2 values the entry form never stores were emptied."},
      {"a name file cut short, as an older creation stopped on the way leaves it",
       [](TestProgram& p) { store_testing::put_file(p, "FILMS.VNA", "FILMS\r\n 1\r\n 1\r\n"); },
       {"ALIEN", "BRAZIL", "CHINATOWN", "DUNE"},
       "The file has been fixed.  The name file was written whole again."},
      {"an entry file cut short in its last record, which could not be written whole",
       [](TestProgram& p) {
         // Three whole records and 300 bytes of the fourth remain, so DUNE is the one lost.
         std::filesystem::resize_file(p.folder + "/FILMS.V", 3 * store::kRecordLength + 300);
       },
       {"ALIEN", "BRAZIL", "CHINATOWN"},
       "The file has been fixed.  1 damaged record was left out."},
      {"a link cut short: written, counted, its status still 0",
       [](TestProgram& p) { patch_file(p, "FILMS.V", store_testing::record_at(3), "0"); },
       {"ALIEN", "BRAZIL", "CHINATOWN", "DUNE"}},
      {"waiting at or below the highest number, which the count counts",
       [](TestProgram& p) {
         // Entry 2 deleted, its number claimed by an addition that wrote it and stopped.
         store_testing::delete_entry(p.app, 2);
         // Record 2 is written but not linked. Emptying the free-entry list takes its number off
         // it, and the count, 3 after the deletion, is put back to 4 so that it counts the waiting
         // entry.
         write_waiting(p, 2, "WAITING");
         patch_file(p, "FILMS.VAV", 0, std::string(2, '\0'));
         patch_file(p, "FILMS.VPO", store_testing::word_at(store::kCountWord), "\x04");
       },
       {"ALIEN", "WAITING", "CHINATOWN", "DUNE"}},
      {"a deleted entry whose number no list kept (the count agrees)",
       [](TestProgram& p) {
         // The same empty list as in the case above, but the count stays at 3, which the three
         // linked entries already make up. Record 2 is therefore a deleted entry and not a waiting
         // one.
         store_testing::delete_entry(p.app, 2);
         patch_file(p, "FILMS.VAV", 0, std::string(2, '\0'));
       },
       {"ALIEN", "CHINATOWN", "DUNE"},
       "The file was sound: its 4 records,"},
      {"waiting past the highest number",
       [](TestProgram& p) { write_waiting(p, 6, "FARGO"); },
       {"ALIEN", "BRAZIL", "CHINATOWN", "DUNE", "FARGO"},
       "The file has been fixed.  1 damaged record was left out."},  // record 5, never written
      {"a copy an earlier Fix left past the highest number",
       [](TestProgram& p) {
         // Record 5 gets ALIEN's fields under a header that says in use but has no links. No chain
         // reaches it and the pointer file still names entries, so it must not come back as a
         // second ALIEN.
         const std::string first = store_testing::record(file_bytes(p, "FILMS.V"), 1);
         patch_file(p, "FILMS.V", store_testing::record_at(5),
                    "1" + std::string(60, '0') + first.substr(store::kHeaderLength));
       },
       {"ALIEN", "BRAZIL", "CHINATOWN", "DUNE"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestProgram p;
    films(p, {"ALIEN", "BRAZIL", "CHINATOWN", "DUNE"});
    c.damage(p);
    // Without opening the file again the program would go on with the pointers, list and names it
    // held before the damage.
    ASSERT_TRUE(store_testing::open_video_file(p, "FILMS", "A:"));
    HeadlessRun run = fix(p, {"Y", "X"});
    EXPECT_EQ(titles_in_use(p), c.kept);
    // Only as many columns as the expected text has are compared, so a case may give just the
    // beginning of a longer message.
    EXPECT_EQ(p.text(1, 1, static_cast<int>(std::string(c.said).size())), c.said);
    store_testing::expect_sound(p);
  }
}

TEST(Fix, ClearsTheMarks) {
  TestProgram p;
  films(p, {"ALIEN", "BRAZIL"});
  // A mark is an entry number, and after the renumbering it could stand for another film.
  p.app.entries.marks = {2};
  p.app.entries.number_of_marks = 1;
  fix(p);
  EXPECT_TRUE(p.app.entries.marks.empty());
  EXPECT_EQ(p.app.entries.number_of_marks, 0);
}

// Every open, read, write and close of a Fix that moves entries down fails in turn, and the
// program is killed before each write. Whatever a run left, Fix run again afterwards ends with
// every entry of the clean run in use, each once, the file sound.
TEST(FixFaults, EveryCallOfAFixAndFixAgainAfterwards) {
  store_testing::SweptOperation<TestProgram> repair;
  repair.prepare = [](TestProgram& p) {
    // Entries 1, 3 and 5 and the waiting 6 end as 1 to 4, so three of them move down, and the
    // waiting one is linked as well.
    films(p, {"ALIEN", "BRAZIL", "CHINATOWN", "DUNE", "ERASERHEAD"});
    store_testing::delete_entry(p.app, 2);
    store_testing::delete_entry(p.app, 4);
    write_waiting(p, 6, "FARGO");
  };
  repair.operate = [](TestProgram& p) {
    store_testing::stage_keys(p, {"Y", "X"});
    p.run(maint::fix_damaged_file);
  };
  // Filled by one run without faults before the sweep starts; the check after each faulted run
  // compares whole entries with it, not just titles.
  std::vector<std::string> clean;
  {
    TestProgram p;
    repair.prepare(p);
    repair.operate(p);
    clean = entries_in_use(p);
    ASSERT_EQ(titles_in_use(p), (Titles{"ALIEN", "CHINATOWN", "ERASERHEAD", "FARGO"}));
  }
  repair.also = [&](TestProgram& p, const store_testing::SweepRun&) {
    maint_testing::run_again(p, repair.operate, [&](TestProgram& next) {
      store_testing::expect_sound(next);
      EXPECT_EQ(entries_in_use(next), clean);
    });
  };
  // A sweep that ended after a few calls would pass without having tried much; the lower bound
  // makes that a failure.
  EXPECT_GT(store_testing::sweep_faults(repair), 50);
}

// A Fix stopped, then stopped again while it goes on, at every pair of writes: the Fix after
// that ends with every entry of the clean run in use once, and none made of a blanked record.
TEST(FixFaults, AFixGoneOnWithAndStoppedAgainLosesAndMakesNothing) {
  const auto prepare = [](TestProgram& p) {
    films(p, {"ALIEN", "BRAZIL", "CHINATOWN", "DUNE", "ERASERHEAD", "FARGO"});
    store_testing::delete_entry(p.app, 2);
    store_testing::delete_entry(p.app, 4);
  };
  const auto fix = [](TestProgram& p) {
    store_testing::stage_keys(p, {"Y", "X", "Y", "X"});
    p.run(maint::fix_damaged_file);
  };
  // Killed before write `nth`: false when the Fix ended first.
  const auto killed_at = [&](TestProgram& p, int nth) {
    // The kill comes as an exception. Caught here, it leaves the program object to the caller,
    // whose next run starts from what was on the disk at that moment.
    p.faults.kill_before(platform::FaultyFiles::Operation::kWrite, nth);
    try {
      fix(p);
    } catch (const platform::FaultyFiles::Killed&) {
      return true;
    }
    return false;
  };
  const Titles clean = {"ALIEN", "CHINATOWN", "ERASERHEAD", "FARGO"};
  // Neither loop knows how many writes a Fix makes. The outer one ends when a first Fix finishes
  // before its write number `first`, the inner one when the second Fix finishes before write
  // `second`, which sets `again` to false; the third Fix is still run and checked in that last
  // round.
  for (int first = 1;; ++first) {
    TestProgram p;
    prepare(p);
    if (!killed_at(p, first)) break;
    bool again = true;
    for (int second = 1; again; ++second) {
      maint_testing::run_again(
          p, [&](TestProgram& next) { again = killed_at(next, second); },
          [&](TestProgram& next) {
            maint_testing::run_again(next, fix, [&](TestProgram& last) {
              SCOPED_TRACE("killed before writes " + std::to_string(first) + " and " +
                           std::to_string(second));
              store_testing::expect_sound(last);
              EXPECT_EQ(titles_in_use(last), clean);
            });
          });
      // Stops at the first pair that fails, since the pairs after it would mostly repeat the same
      // failure.
      if (HasFailure()) return;
    }
  }
}

}  // namespace
