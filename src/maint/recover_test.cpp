#include "maint/recover.h"

#include <gtest/gtest.h>

#include "maint/maint_testing.h"
#include "platform/keys.h"
#include "search/program.h"
#include "store/fault_sweep_testing.h"
#include "store/file_check_testing.h"
#include "store/free_entries.h"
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
  EXPECT_TRUE(run.showed(6, "1 entry typed in when the"));
  EXPECT_EQ(titles_in_use(p), (Titles{"ALIEN", "BRAZIL"}));
  // Nothing waits any more: nothing is said.
  EXPECT_FALSE(p.run(maint::offer_recovery).script_ended);
}

// Every open, read, write and close of a Recover of two entries fails in turn, and the program
// is killed before each write; a run that did not take every entry in never says it did.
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
