#include "maint/merge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "maint/fix_note.h"
#include "maint/import_note.h"
#include "maint/maint_testing.h"
#include "maint/recover.h"
#include "platform/keys.h"
#include "screen/progress_pace.h"
#include "search/program.h"
#include "store/fault_sweep_testing.h"
#include "store/file_access.h"
#include "store/file_check_testing.h"
#include "store/free_entries.h"
#include "store/store_testing.h"
#include "store/test_program.h"

using TestProgram = TestProgramOf<search::Program>;

namespace {

using maint_testing::films;
using maint_testing::titles_in_use;

using Titles = std::vector<std::string>;

// A source video file SOURCE on drive B, its entries 2 and 5 of 6 deleted.
void source_on_b(TestProgram& p) {
  const std::string b = p.folder + "/b";
  std::filesystem::create_directory(b);
  {
    TestProgram maker;
    films(maker, {"SA", "SB", "SC", "SD", "SE", "SF"});
    store_testing::delete_entry(maker.app, 2);
    store_testing::delete_entry(maker.app, 5);
    store::close_set(maker.app);
    for (const char* ending : {".V", ".VPO", ".VAV", ".VNA"}) {
      std::filesystem::copy_file(maker.folder + "/FILMS" + ending, b + "/SOURCE" + ending);
    }
  }
  p.map_drive('B', b);
}

// Keys from the first question to the first name of drive B's list.
const std::vector<std::string> kChooseB = {"Y", "B", keys::kReturn, keys::kReturn};

TEST(Merge, TransfersTheSourceEntriesInUseTakingFreedNumbersFirst) {
  TestProgram p;
  films(p, {"ALIEN", "BRAZIL", "CHINATOWN", "DUNE"});
  store_testing::delete_entry(p.app, 2);
  store_testing::delete_entry(p.app, 3);
  source_on_b(p);
  const std::string source = store_testing::file_bytes(p, "b/SOURCE.V");
  // A clock a quarter of a second on at every look draws every progress line.
  p.clock.step_ms = screen::kProgressEveryMs;
  p.terminal.keep_frames = true;
  std::vector<std::string> keys = kChooseB;
  keys.push_back(keys::kReturn);
  HeadlessRun run = p.run(maint::merge_video_file, keys);
  EXPECT_FALSE(run.script_ended) << p.dump();
  EXPECT_TRUE(run.showed(1, "PROCEDURE TO MERGE ANOTHER VIDEO FILE INTO FILMS.V"));
  EXPECT_TRUE(run.showed(9, "-- Transferring entries from SOURCE.V into FILMS.V --"));
  for (int k : {1, 3, 4, 6})
    EXPECT_TRUE(run.showed(
        14, "Entry #" + std::to_string(k).insert(0, " ") + " successfully transferred.", 1));
  EXPECT_FALSE(run.showed(14, "Entry # 2 ", 1));
  EXPECT_TRUE(run.showed(14, " 100% complete", 60));
  EXPECT_EQ(p.text(14, 1, 70),
            " 4 entries successfully transferred into FILMS.V.  Operation complete.");
  // The freed numbers first, the most recently freed (3) first, then past the highest.
  EXPECT_EQ(titles_in_use(p), (Titles{"ALIEN", "SC", "SA", "DUNE", "SD", "SF"}));
  EXPECT_EQ(store_testing::file_bytes(p, "b/SOURCE.V"), source);
  store_testing::expect_sound(p);
  // An entry added by hand afterwards reuses none of them.
  EXPECT_EQ(store_testing::add_entry(p.app, {"NEXT", "1999", "", "", "", ""}), 7);
}

TEST(Merge, RefusesTheOpenFileWhateverItsCaseOrFolder) {
  EXPECT_TRUE(maint::same_video_file("films", "FILMS.V"));
  EXPECT_TRUE(maint::same_video_file("Films.v", "FILMS.V"));
  EXPECT_FALSE(maint::same_video_file("FILMS2", "FILMS.V"));

  TestProgram p;
  films(p, {"ALIEN"});
  const std::string b = p.folder + "/b";
  std::filesystem::create_directory(b);
  for (const char* ending : {".V", ".VPO", ".VAV", ".VNA"})
    std::filesystem::copy_file(p.folder + "/FILMS" + ending, b + "/films" + ending);
  p.map_drive('B', b);
  std::vector<std::string> keys = kChooseB;
  keys.push_back("X");
  p.terminal.keep_frames = true;
  HeadlessRun run = p.run(maint::merge_video_file, keys);
  EXPECT_FALSE(run.script_ended);
  EXPECT_TRUE(run.showed(1, "File FILMS.V cannot be merged into itself.", 1));
  EXPECT_TRUE(run.showed(2, "Press <Return> to continue, any other key to cancel: ", 1));
  EXPECT_EQ(titles_in_use(p), (Titles{"ALIEN"}));
}

TEST(Merge, ASourceInTheSameFolderFirstShowsTheSpaceReminder) {
  TestProgram p;
  films(p, {"ALIEN"});
  source_on_b(p);
  for (const char* ending : {".V", ".VPO", ".VAV", ".VNA"})
    std::filesystem::copy_file(p.folder + "/b/SOURCE" + ending, p.folder + "/SOURCE" + ending);
  p.terminal.keep_frames = true;
  // Drive A is the open file's: FILMS and SOURCE are listed, SOURCE second.
  HeadlessRun run =
      p.run(maint::merge_video_file, {"Y", "A", keys::kReturn, "6", keys::kReturn, keys::kEsc});
  EXPECT_TRUE(
      run.showed(1, "Both files must be on the same disk.  Be sure there is sufficient space"));
  EXPECT_TRUE(run.showed(3, "for the entries to be merged."));
  EXPECT_EQ(titles_in_use(p), (Titles{"ALIEN"}));
  // Return goes on, and the reminder gives way to the transfer.
  run =
      p.run(maint::merge_video_file, {"Y", "A", keys::kReturn, "6", keys::kReturn, keys::kReturn});
  EXPECT_TRUE(run.script_ended);
  EXPECT_EQ(p.row(1) + p.row(3), std::string(160, ' ')) << p.dump();
  EXPECT_NE(p.row(9).find("-- Transferring entries from SOURCE.V into FILMS.V --"),
            std::string::npos);
  EXPECT_EQ(titles_in_use(p).size(), 5u);
  // From drive B no reminder comes.
  std::vector<std::string> keys = kChooseB;
  keys.push_back(keys::kReturn);
  run = p.run(maint::merge_video_file, keys);
  EXPECT_FALSE(run.showed(1, "Both files must be on the same disk."));
  EXPECT_EQ(titles_in_use(p).size(), 9u);
}

// The note of another merge or import that stopped (or of this source before it changed) is
// not replaced without a word: the user keeps it, or merges and forgets where it stood.
TEST(Merge, AskedBeforeForgettingWhereAnotherStoppedMergeStood) {
  TestProgram p;
  films(p, {"ALIEN"});
  source_on_b(p);
  ASSERT_TRUE(maint::put_import_note(p.app.file, maint::ImportNote{12345, 7, 0, 0}));
  ASSERT_EQ(store::save_free_list(p.app), 0);
  std::vector<std::string> keys = kChooseB;
  keys.push_back("N");
  HeadlessRun run = p.run(maint::merge_video_file, keys);
  EXPECT_TRUE(run.showed_anywhere("A merge or import of another")) << p.dump();
  EXPECT_EQ(titles_in_use(p).size(), 1u);
  EXPECT_EQ(maint::import_note(p.app.file)->table, 12345u);
  keys.back() = "Y";
  keys.push_back(keys::kReturn);
  p.run(maint::merge_video_file, keys);
  EXPECT_EQ(titles_in_use(p).size(), 5u);
  EXPECT_FALSE(maint::import_note(p.app.file));
  store_testing::expect_sound(p);
}

// A source that another ZORNIX writes, or one whose Fix was stopped half-way (its entries partly
// moved, copies left behind), is refused with the reason, and nothing is merged.
TEST(Merge, RefusesASourceBeingWrittenOrFixed) {
  for (bool fixing : {false, true}) {
    TestProgram p;
    films(p, {"ALIEN"});
    source_on_b(p);
    int handle = 0, holder = 0;
    if (fixing) {
      store::VideoFile source;
      maint::put_fix_note(source, maint::FixNote{1, 2});
      store_testing::put_file(p, "b/SOURCE.VAV", store::free_list_bytes(source));
    } else {
      ASSERT_EQ(p.app.io.files.lock("B:SOURCE.VLK", handle, holder), 0);
    }
    std::vector<std::string> keys = kChooseB;
    keys.push_back(keys::kEsc);
    HeadlessRun run = p.run(maint::merge_video_file, keys);
    EXPECT_TRUE(run.showed(1, fixing ? "A Fix of SOURCE.V was stopped before it ended"
                                     : "SOURCE is open in another ZORNIX"))
        << p.dump();
    EXPECT_EQ(titles_in_use(p).size(), 1u);
    if (!fixing) p.app.io.files.unlock(handle);
  }
}

// A file with faults that only Fix mends takes nothing in until it is mended: its last record cut
// short would otherwise be made an entry of when the records after it are written.
TEST(Merge, RefusesAFileThatOnlyFixMends) {
  TestProgram p;
  films(p, {"ALIEN", "BRAZIL"});
  source_on_b(p);
  const std::string entries = store_testing::file_bytes(p, "FILMS.V");
  store_testing::put_file(p, "FILMS.V", entries.substr(0, entries.size() - 100));
  ASSERT_TRUE(store_testing::open_video_file(p, "FILMS", "A:"));
  HeadlessRun run = p.run(maint::merge_video_file, {"Y", keys::kEsc});
  EXPECT_FALSE(run.script_ended);
  EXPECT_TRUE(run.showed(1, "FILMS.V has faults that Fix damaged file mends")) << p.dump();
  EXPECT_EQ(store_testing::file_bytes(p, "FILMS.V"), entries.substr(0, entries.size() - 100));
}

// After a merge was killed: the next run takes the recovery offered on opening and merges the
// same source again, which goes on after what the first brought in. Every entry of both files
// is then in use once.
void merged_again(const TestProgram& left) {
  TestProgram next;
  std::filesystem::copy(
      left.folder, next.folder,
      std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  next.map_drive('B', next.folder + "/b");
  ASSERT_TRUE(store_testing::open_video_file(next, "FILMS", "A:"));
  store_testing::stage_keys(next, {"X", "Y", "X"});
  next.run(maint::offer_recovery);
  std::vector<std::string> keys = kChooseB;
  keys.insert(keys.end(), {"X", keys::kReturn});
  store_testing::stage_keys(next, keys);
  next.run(maint::merge_video_file);
  Titles titles = titles_in_use(next);
  std::sort(titles.begin(), titles.end());
  EXPECT_EQ(titles, (Titles{"ALIEN", "CHINATOWN", "SA", "SC", "SD", "SF"})) << next.dump();
  store_testing::expect_sound(next);
}

// Every open, read, write and close of a merge fails in turn, and the program is killed before
// each write; a merge stopped says how many of how many entries came, and one killed and started
// again from the same source brings each entry in once.
TEST(MergeFaults, EveryCallOfAMerge) {
  store_testing::SweptOperation<TestProgram> merge;
  merge.prepare = [](TestProgram& p) {
    films(p, {"ALIEN", "BRAZIL", "CHINATOWN"});
    store_testing::delete_entry(p.app, 2);
    source_on_b(p);
  };
  merge.operate = [](TestProgram& p) {
    std::vector<std::string> keys = kChooseB;
    keys.push_back(keys::kReturn);
    store_testing::stage_keys(p, keys);
    p.run(maint::merge_video_file);
  };
  merge.also = [](TestProgram& p, const store_testing::SweepRun& run) {
    if (run.killed) {
      merged_again(p);
      return;
    }
    int merged = 0;
    for (const std::string& t : titles_in_use(p)) merged += t.starts_with("S");
    if (merged < 4) {
      EXPECT_EQ(p.text(14, 1, 80).find("Operation complete"), std::string::npos) << merged;
    }
  };
  EXPECT_GT(store_testing::sweep_faults(merge), 50);
}

}  // namespace
