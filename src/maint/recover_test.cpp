#include "maint/recover.h"

#include <gtest/gtest.h>

#include "maint/maint_testing.h"
#include "platform/keys.h"
#include "screen/progress_pace.h"
#include "search/program.h"
#include "store/fault_sweep_testing.h"
#include "store/file_check_testing.h"
#include "store/free_entries.h"
#include "store/index_chain.h"
#include "store/pointer_file.h"
#include "store/record_layout.h"
#include "store/records.h"
#include "store/store_testing.h"
#include "store/test_program.h"
#include "text/text.h"

using TestProgram = TestProgramOf<search::Program>;

namespace {

using maint_testing::films;
using maint_testing::titles_in_use;
using maint_testing::write_waiting;

using Titles = std::vector<std::string>;

TEST(Recover, TakesBackTheEntriesWaitingPastTheHighestNumberEachShownOnRowTen) {
  TestProgram p;
  films(p, {"ALIEN", "BRAZIL", "CHINATOWN"});
  write_waiting(p, 4, "DUNE");
  write_waiting(p, 5, "ERASERHEAD");
  // What it does, and that it takes no deleted entry back.
  EXPECT_TRUE(p.run(maint::recover_lost_data).script_ended);
  p.expect_golden("maint/recover_question");
  p.terminal.keep_frames = true;
  // A clock a quarter of a second on at every look draws every progress line.
  p.clock.step_ms = screen::kProgressEveryMs;
  HeadlessRun run = p.run(maint::recover_lost_data, {"Y", "X"});
  EXPECT_FALSE(run.script_ended) << p.dump();
  EXPECT_TRUE(run.showed(10, "Entry 4 recovered.", 1));
  EXPECT_TRUE(run.showed(10, "Entry 5 recovered.", 1));
  EXPECT_EQ(p.text(1, 1, 39), "All entries have been properly entered.");
  EXPECT_EQ(titles_in_use(p), (Titles{"ALIEN", "BRAZIL", "CHINATOWN", "DUNE", "ERASERHEAD"}));
  EXPECT_EQ(p.app.file.entry_count, 5);
  store_testing::expect_sound(p);
}

// A healthy file has nothing to recover, and a deleted entry keeps its text but stays deleted:
// its number is on the free-entry list, where the next addition takes it.
TEST(Recover, OnAHealthyFileSaysThereIsNothingAndLeavesDeletedEntriesDeleted) {
  TestProgram p;
  films(p, {"ALIEN", "BRAZIL", "CHINATOWN"});
  store_testing::delete_entry(p.app, 2);
  const std::string entries = store_testing::file_bytes(p, "FILMS.V");
  const std::string list = store_testing::file_bytes(p, "FILMS.VAV");
  HeadlessRun run = p.run(maint::recover_lost_data, {"Y", "X"});
  EXPECT_FALSE(run.script_ended);
  EXPECT_EQ(p.text(1, 1, 56), "No lost entries were found: there is nothing to recover.");
  EXPECT_EQ(store_testing::file_bytes(p, "FILMS.V"), entries);
  EXPECT_EQ(store_testing::file_bytes(p, "FILMS.VAV"), list);
  EXPECT_TRUE(store::on_free_list(p.app.file, 2));
  store_testing::expect_sound(p);
}

TEST(Recover, AFileWithoutEntriesAsksWhetherToLookAnyway) {
  TestProgram p;
  films(p, {});
  write_waiting(p, 1, "ALIEN");
  // The question comes on a screen of its own, not over the menu it was chosen from.
  for (int row = 1; row <= 23; ++row)
    screen::direct_write(p.app.screen, std::string(80, '#'), 0, row, 1);
  EXPECT_TRUE(p.run(maint::recover_lost_data, {"X"}).script_ended);
  EXPECT_EQ(p.dump().find('#'), std::string::npos) << p.dump();
  EXPECT_EQ(text::trim_right(p.row(9)), "Press <Return> to continue, any other key to cancel:");
  // Esc at the question: nothing is looked at.
  EXPECT_FALSE(p.run(maint::recover_lost_data, {"X", keys::kEsc}).script_ended);
  EXPECT_EQ(p.app.file.entry_count, 0);
  HeadlessRun run = p.run(maint::recover_lost_data, {"X", keys::kReturn, "Y", "X"});
  EXPECT_TRUE(
      run.showed(7, "If you think there are entries in this file, press <Return> to try to"));
  EXPECT_EQ(titles_in_use(p), (Titles{"ALIEN"}));
  store_testing::expect_sound(p);
}

TEST(Recover, OfferedWhenAFileWithWaitingEntriesIsOpened) {
  TestProgram p;
  films(p, {"ALIEN"});
  maint_testing::write_waiting(p, 2, "BRAZIL");
  HeadlessRun run = p.run(maint::offer_recovery, {"X", "Y", "X"});
  EXPECT_TRUE(run.showed(6, "1 entry written when the"));
  EXPECT_EQ(titles_in_use(p), (Titles{"ALIEN", "BRAZIL"}));
  // Nothing waits any more: nothing is said.
  EXPECT_FALSE(p.run(maint::offer_recovery).script_ended);
}

// An addition stopped at each write of its entry's link in turn: before its record, between
// the neighbours' headers, before the pointer file, before its status "1". The next run offers
// the entry, Recover links it (undoing what the stop left half done first) and the file is
// sound, every entry in use once.
TEST(Recover, TakesInAnEntryStoppedAtEachStepOfItsLink) {
  auto prepare = [](TestProgram& p) {
    films(p, {"ALIEN", "BATMAN", "BRAZIL", "CHINATOWN"});
    // In the chains of its title's letters, its director's and its category, between entries.
    ASSERT_EQ(store_testing::write_unlinked_entry(
                  p.app, {"BLADE RUNNER", "1982", "MANN, MICHAEL", "3", "FORD", ""}),
              5);
  };
  int writes = 0;
  {
    TestProgram p;
    prepare(p);
    const int before = p.faults.count(platform::FaultyFiles::kWrite);
    ASSERT_EQ(store::link_entry(p.app, 5, p.app.current, false), 0);
    writes = p.faults.count(platform::FaultyFiles::kWrite) - before;
  }
  ASSERT_GE(writes, 5);
  for (int k = 1; k <= writes; ++k) {
    SCOPED_TRACE("stopped before write " + std::to_string(k));
    TestProgram p;
    prepare(p);
    p.faults.kill_before(platform::FaultyFiles::kWrite, k);
    EXPECT_THROW(store::link_entry(p.app, 5, p.app.current, false), platform::FaultyFiles::Killed);
    const store::CheckReport left = store_testing::check_files(p.disk());
    EXPECT_FALSE(left.needs(store::Mend::kFix) || left.needs(store::Mend::kNeither))
        << store_testing::fault_lines(left);
    maint_testing::run_again(
        p,
        [](TestProgram& next) {
          next.run(maint::offer_recovery, {"X", "Y", "X"});
        },
        [](TestProgram& next) {
          EXPECT_EQ(titles_in_use(next),
                    (Titles{"ALIEN", "BATMAN", "BRAZIL", "CHINATOWN", "BLADE RUNNER"}));
          EXPECT_EQ(next.text(1, 1, 39), "All entries have been properly entered.");
          store_testing::expect_sound(next);
        });
  }
}

// An addition that took a number of the free-entry list claims it before writing its entry:
// stopped before the link, the entry is counted under a number at or below the highest one.
// Opening the file offers it, and Recover takes it in.
// ALIEN, BRAZIL and CHINATOWN, BRAZIL deleted and its number claimed by an addition, as the
// add loop claims a number of the free-entry list before it writes the entry.
void claim_number_two(TestProgram& p) {
  films(p, {"ALIEN", "BRAZIL", "CHINATOWN"});
  store_testing::delete_entry(p.app, 2);
  int free_position = p.app.file.free_list[1];
  ASSERT_EQ(store::next_entry_number(p.app, free_position, 0), 2);
  store::Claim claim;
  ASSERT_EQ(store::claim_reused_number(p.app, free_position, claim), 0);
}

TEST(Recover, TakesInAnEntryWaitingUnderAReusedNumber) {
  TestProgram p;
  claim_number_two(p);
  store_testing::fill_entry(p.app, {"SOLARIS", "1972", "TARKOVSKY, ANDREI", "9", "", ""});
  ASSERT_EQ(store::write_new_entry(p.app, 2, p.app.current), 0);
  const store::CheckReport left = store_testing::check_files(p.disk());
  EXPECT_TRUE(left.has(store::FaultKind::kWaitingEntry)) << store_testing::fault_lines(left);
  EXPECT_EQ(left.mend_line(), "2 faults: Recover lost data would mend them.");
  maint_testing::run_again(
      p,
      [](TestProgram& next) {
        next.terminal.keep_frames = true;
        HeadlessRun run = next.run(maint::offer_recovery, {"X", "Y", "X"});
        EXPECT_TRUE(run.showed_anywhere("1 entry written when the"));
        EXPECT_TRUE(run.showed(10, "Entry 2 recovered.", 1));
      },
      [](TestProgram& next) {
        EXPECT_EQ(titles_in_use(next), (Titles{"ALIEN", "SOLARIS", "CHINATOWN"}));
        EXPECT_EQ(next.app.file.entry_count, 3);
        store_testing::expect_sound(next);
      });
}

// A stop before a claimed record was written leaves it blank and counted: opening the file says
// so, and Recover puts the count right.
TEST(Recover, PutsTheCountRightWhenAClaimedNumberWasNeverWritten) {
  TestProgram p;
  claim_number_two(p);
  maint_testing::run_again(
      p,
      [](TestProgram& next) {
        next.terminal.keep_frames = true;
        HeadlessRun run = next.run(maint::offer_recovery, {"X", "Y", "X"});
        EXPECT_TRUE(run.showed_anywhere("This file counts 3"));
        EXPECT_TRUE(run.showed_anywhere("entries but 2 are in use."));
        EXPECT_EQ(next.text(1, 1, 57), "The entry count has been put right: 2 entries are in use.");
      },
      [](TestProgram& next) {
        EXPECT_EQ(titles_in_use(next), (Titles{"ALIEN", "CHINATOWN"}));
        EXPECT_EQ(next.app.file.entry_count, 2);
        store_testing::expect_sound(next);
      });
}

// With nothing half done, faults that only Fix mends are named as Fix's.
TEST(Recover, FindingNothingInADamagedFileSaysThatFixMendsIt) {
  TestProgram p;
  films(p, {"ALIEN", "BRAZIL", "CHINATOWN"});
  store_testing::patch_file(p, "FILMS.V", store_testing::record_at(3), "X?");
  store_testing::patch_file(p, "FILMS.VPO", store_testing::word_at(store::kCountWord), "\x02");
  ASSERT_TRUE(store_testing::open_video_file(p, "FILMS", "A:"));
  EXPECT_FALSE(p.run(maint::recover_lost_data, {"Y", "X"}).script_ended);
  EXPECT_EQ(p.text(1, 1, 69),
            "No lost entries were found, but the file has faults: Fix damaged file");
  EXPECT_EQ(p.text(2, 1, 11), "mends them.");
}

// Counters that only Fix rebuilds are no ground for a recount: a pointer file cut short (its
// highest entry number read as 0) or an entry file ending inside its last record. The open says
// Fix mends the file, Recover finds nothing to do, and neither writes a byte.
TEST(Recover, LeavesCountersThatOnlyFixRebuildsToFix) {
  const struct {
    const char* file;
    std::size_t cut;
  } cuts[] = {{"FILMS.VPO", 2}, {"FILMS.VPO", 3000}, {"FILMS.V", 200}};
  for (const auto& c : cuts) {
    SCOPED_TRACE(std::string(c.file) + " cut by " + std::to_string(c.cut));
    TestProgram p;
    films(p, {"ALIEN", "BRAZIL", "CHINATOWN"});
    const std::string whole = store_testing::file_bytes(p, c.file);
    store_testing::put_file(p, c.file, whole.substr(0, whole.size() - c.cut));
    const std::string pointers = store_testing::file_bytes(p, "FILMS.VPO");
    ASSERT_TRUE(store_testing::open_video_file(p, "FILMS", "A:"));
    p.terminal.keep_frames = true;
    HeadlessRun offered = p.run(maint::offer_recovery, {"X"});
    EXPECT_FALSE(offered.script_ended);
    EXPECT_TRUE(offered.showed_anywhere("The file has faults"));
    EXPECT_FALSE(offered.showed_anywhere("This file counts"));
    // With the count cut off too, it is not taken for a file without entries.
    HeadlessRun recovering = p.run(maint::recover_lost_data, {"Y", "X"});
    EXPECT_FALSE(recovering.script_ended);
    EXPECT_FALSE(recovering.showed_anywhere("There are no entries"));
    EXPECT_EQ(p.text(1, 1, 69),
              "No lost entries were found, but the file has faults: Fix damaged file");
    EXPECT_EQ(store_testing::file_bytes(p, "FILMS.VPO"), pointers);
  }
}

// A name file that is not whole (a creation of an earlier version stopped on the way) is told
// as the file opens, with the repair that mends it.
TEST(Recover, OpeningAFileWhoseNameFileIsNotWholeSaysSo) {
  TestProgram p;
  films(p, {"ALIEN"});
  store_testing::put_file(p, "FILMS.VNA", "FILMS\r\n 1\r\n");
  ASSERT_TRUE(store_testing::open_video_file(p, "FILMS", "A:"));
  HeadlessRun run = p.run(maint::offer_recovery, {"X"});
  EXPECT_FALSE(run.script_ended);
  EXPECT_TRUE(run.showed_anywhere("The name file is not"));
  EXPECT_TRUE(run.showed_anywhere("whole: Fix damaged"));
}

// Every open, read, write and close of a Recover of two entries fails in turn, and the program
// is killed before each write; a run that did not take every entry in never says it did.
// Two entries waiting under reused numbers, told from deleted ones by the count that counts
// them, and one past the highest: a Recover stopped at any write leaves every one of them for
// the next, which takes them all in.
TEST(RecoverFaults, EveryCallOfARecoverOfEntriesUnderReusedNumbers) {
  store_testing::SweptOperation<TestProgram> recover;
  recover.prepare = [](TestProgram& p) {
    films(p, {"ALIEN", "BRAZIL", "CHINATOWN", "DUNE", "ERASERHEAD"});
    store_testing::delete_entry(p.app, 2);
    store_testing::delete_entry(p.app, 4);
    // As an addition claims them, the free position its own: the list on the disk is lowered.
    int free_position = p.app.file.free_list[1];
    for (const char* title : {"FARGO", "GILDA"}) {
      const int n = store::next_entry_number(p.app, free_position, 0);
      store::Claim claim;
      ASSERT_EQ(store::claim_reused_number(p.app, free_position, claim), 0);
      write_waiting(p, n, title);
    }
    write_waiting(p, 6, "HATARI");
    // The stop: what the program held in memory goes with it.
    ASSERT_TRUE(store_testing::open_video_file(p, "FILMS", "A:"));
  };
  recover.operate = [](TestProgram& p) {
    store_testing::stage_keys(p, {"Y", "X"});
    p.run(maint::recover_lost_data);
  };
  {
    TestProgram p;
    recover.prepare(p);
    const store::CheckReport left = store_testing::check_files(p.disk());
    ASSERT_FALSE(left.needs(store::Mend::kFix)) << store_testing::fault_lines(left);
    recover.operate(p);
    ASSERT_EQ(titles_in_use(p),
              (Titles{"ALIEN", "GILDA", "CHINATOWN", "FARGO", "ERASERHEAD", "HATARI"}));
  }
  recover.also = [](TestProgram& p, const store_testing::SweepRun& run) {
    if (!run.killed) return;
    maint_testing::run_again(
        p,
        [](TestProgram& next) {
          next.run(maint::recover_lost_data, {"Y", "X"});
        },
        [](TestProgram& next) {
          store_testing::expect_sound(next);
          EXPECT_EQ(titles_in_use(next).size(), 6u) << next.dump();
        });
  };
  EXPECT_GT(store_testing::sweep_faults(recover), 20);
}

TEST(RecoverFaults, EveryCallOfARecoverOfTwoEntries) {
  store_testing::SweptOperation<TestProgram> recover;
  recover.prepare = [](TestProgram& p) {
    films(p, {"ALIEN", "BRAZIL", "CHINATOWN"});
    store_testing::delete_entry(p.app, 2);
    write_waiting(p, 4, "DUNE");
    write_waiting(p, 5, "ERASERHEAD");
  };
  recover.operate = [](TestProgram& p) {
    store_testing::stage_keys(p, {"Y", "X"});
    p.run(maint::recover_lost_data);
  };
  recover.also = [](TestProgram& p, const store_testing::SweepRun& run) {
    if (run.killed || !run.report.has(store::FaultKind::kWaitingEntry)) return;
    EXPECT_NE(p.text(1, 1, 39), "All entries have been properly entered.");
  };
  EXPECT_GT(store_testing::sweep_faults(recover), 20);
}

}  // namespace
