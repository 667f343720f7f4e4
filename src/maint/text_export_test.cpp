#include "maint/text_export.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "maint/maint_testing.h"
#include "platform/keys.h"
#include "platform/link_targets_testing.h"
#include "screen/progress_pace.h"
#include "search/program.h"
#include "store/fault_sweep_testing.h"
#include "store/store_testing.h"
#include "store/test_program.h"
#include "text/text.h"

using TestProgram = TestProgramOf<search::Program>;

namespace {

using store_testing::file_bytes;

// Keys from the first question to a text file of that name on drive B, which is not the video
// file's folder.
std::vector<std::string> export_keys(const std::string& name) {
  std::vector<std::string> keys = {"Y", "B", keys::kReturn};
  for (char c : name) keys.emplace_back(1, c);
  keys.push_back(keys::kReturn);
  return keys;
}

TEST(Export, WritesTheEntriesInUseWithTheirOwnNumbersAndAnEightThreeName) {
  TestProgram p;
  maint_testing::films(p, {"ALIEN", "BRAZIL", "CHINATOWN", "DUNE"});
  store_testing::delete_entry(p.app, 2);
  store_testing::delete_entry(p.app, 3);
  p.map_drive('B', p.folder);
  // A clock a quarter of a second on at every look draws every progress line.
  p.clock.step_ms = screen::kProgressEveryMs;
  p.terminal.keep_frames = true;
  HeadlessRun run = p.run(maint::export_text_file, export_keys("COLLECTION"));
  EXPECT_FALSE(run.script_ended) << p.dump();
  EXPECT_TRUE(run.showed(1, "PROCEDURE TO CREATE A TEXT FILE"));
  EXPECT_TRUE(run.showed_anywhere("Name the new text file -- <Esc> to cancel"));
  EXPECT_TRUE(run.showed(10, "Transferring entry # 1", 3));
  EXPECT_TRUE(run.showed(10, " 25 % complete", 42));
  EXPECT_TRUE(run.showed(10, "Transferring entry # 4", 3));
  EXPECT_TRUE(run.showed(10, " 100 % complete", 42));
  EXPECT_FALSE(run.showed(10, "Transferring entry # 2", 3));
  const std::string text = file_bytes(p, "COLLECTI.TXT");
  EXPECT_TRUE(text.starts_with("\"ALIEN\",\"1980\",\"SCOTT, RIDLEY\",\"3\"")) << text;
  EXPECT_NE(text.find("\r\n\"DUNE\",\"1983\""), std::string::npos) << text;
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
}

TEST(Export, BesideTheVideoFileRemindsOfTheSpaceAndAnyOtherKeyCancels) {
  TestProgram p;
  maint_testing::films(p, {"ALIEN"});
  std::vector<std::string> keys = {"Y", "A", keys::kReturn, "T", keys::kReturn, keys::kEsc};
  p.terminal.keep_frames = true;
  HeadlessRun run = p.run(maint::export_text_file, keys);
  EXPECT_FALSE(run.script_ended);
  EXPECT_TRUE(run.showed_anywhere(
      "Both files must be on the same disk.  Be sure there is sufficient space"));
  EXPECT_EQ(file_bytes(p, "T.TXT"), "");
  // Return goes on, on a screen of its own: the progress line runs into nothing.
  keys.back() = keys::kReturn;
  p.run(maint::export_text_file, keys);
  EXPECT_EQ(text::trim_right(p.row(10)),
            "  Transferring entry # 1                  100 % complete");
  for (int row : {1, 5, 9, 11, 14, 25}) EXPECT_EQ(text::trim_right(p.row(row)), "") << p.dump();
  EXPECT_EQ(file_bytes(p, "T.TXT").substr(0, 7), "\"ALIEN\"");
}

// A text file name that a link makes one of the video file's own is refused before anything is
// written; a link to another file is replaced by the text file.
TEST(Export, NeverWritesThroughALink) {
  namespace fs = std::filesystem;
  struct Case {
    std::string what;
    void (*make)(const fs::path&, const fs::path&);
    std::string link = "OUT.TXT";
  };
  std::vector<Case> cases;
  for (const auto& link : platform_testing::link_targets()) cases.push_back({link.what, link.make});
  cases.push_back({"a link in another case", platform_testing::link_targets()[0].make, "out.txt"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestProgram p;
    maint_testing::films(p, {"ALIEN"});
    store_testing::put_file(p, "FILMS.V0", " 0\r\n");
    store_testing::put_file(p, "FILMS.VPR", "setup\r\n");
    store_testing::put_file(p, "FILMS.VLK", "");  // as a program holding the lock leaves it
    p.map_drive('B', p.folder);
    const auto before = platform_testing::video_file_set(p.folder);
    c.make(p.folder, fs::path(p.folder) / c.link);
    HeadlessRun run = p.run(maint::export_text_file, export_keys("OUT"));
    EXPECT_TRUE(run.showed_anywhere("B:OUT.TXT is a file of")) << p.dump();
    EXPECT_EQ(platform_testing::video_file_set(p.folder), before);
  }

  TestProgram p;
  maint_testing::films(p, {"ALIEN"});
  p.map_drive('B', p.folder);
  store_testing::put_file(p, "OTHER.TXT", "other");
  fs::create_symlink(fs::path(p.folder) / "OTHER.TXT", fs::path(p.folder) / "OUT.TXT");
  p.run(maint::export_text_file, export_keys("OUT"));
  EXPECT_FALSE(fs::is_symlink(fs::path(p.folder) / "OUT.TXT"));
  EXPECT_TRUE(file_bytes(p, "OUT.TXT").starts_with("\"ALIEN\"")) << p.dump();
  EXPECT_EQ(file_bytes(p, "OTHER.TXT"), "other");
}

// An export given up on the way (a write that failed, answered with Esc) leaves the text file
// that was there as it was, and nothing half written beside it.
TEST(Export, GivenUpLeavesTheOldTextFileAsItWas) {
  namespace fs = std::filesystem;
  TestProgram p;
  maint_testing::films(p, {"ALIEN", "BRAZIL", "CHINATOWN"});
  p.map_drive('B', p.folder);
  store_testing::put_file(p, "OUT.TXT", "the export of last year");
  const auto files_before = std::distance(fs::directory_iterator(p.folder), {});
  p.faults.fail(platform::FaultyFiles::kWrite, 2, 10);
  std::vector<std::string> keys = export_keys("OUT");
  keys.push_back(keys::kEsc);
  HeadlessRun run = p.run(maint::export_text_file, keys);
  EXPECT_TRUE(run.showed_anywhere("Error 10")) << p.dump();
  EXPECT_EQ(file_bytes(p, "OUT.TXT"), "the export of last year");
  EXPECT_EQ(std::distance(fs::directory_iterator(p.folder), {}), files_before);
}

// The export only reads the video file: the sweep checks it stays sound and whole.
TEST(ExportFaults, EveryCallOfAnExport) {
  store_testing::SweptOperation<TestProgram> exporting;
  exporting.prepare = [](TestProgram& p) {
    maint_testing::films(p, {"ALIEN", "BRAZIL", "CHINATOWN"});
    store_testing::delete_entry(p.app, 2);
    p.map_drive('B', p.folder);
  };
  exporting.operate = [](TestProgram& p) {
    store_testing::stage_keys(p, export_keys("OUT"));
    p.run(maint::export_text_file);
  };
  EXPECT_GT(store_testing::sweep_faults(exporting), 10);
}

}  // namespace
