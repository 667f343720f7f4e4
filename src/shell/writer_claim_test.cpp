#include "shell/writer_claim.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/keys.h"
#include "platform/status.h"
#include "shell/app.h"
#include "shell/choose_file.h"
#include "shell/menu_tree.h"
#include "store/entry_record.h"
#include "store/file_access.h"
#include "store/file_check_testing.h"
#include "store/selected_file.h"
#include "store/store_testing.h"
#include "store/test_program.h"
#include "store/writer_lock.h"

using TestProgram = TestProgramOf<App>;

namespace {

const std::string& R = keys::kReturn;

// FILMS with two entries in the program's folder, given up again.
void two_films(TestProgram& p) {
  store_testing::create_video_file(p, "FILMS", store_testing::kAllIndexesOn, "A:");
  store_testing::add_entry(p.app, {"ALPHA", "1980", "", "", "", ""});
  store_testing::add_entry(p.app, {"BETA", "1981", "", "", "", ""});
  store::give_up_file(p.app);
}

// Selects FILMS on drive A with the keys that follow the picker's Return.
HeadlessRun select_films(TestProgram& p, std::vector<std::string> then = {}) {
  std::vector<std::string> k{"A", R, R};
  k.insert(k.end(), then.begin(), then.end());
  return p.run([](App& app) { shell::choose_file(app, false); }, k);
}

std::vector<std::string> titles_on_disk(const TestProgram& p) {
  const std::string entries = store_testing::file_bytes(p, "FILMS.V");
  std::vector<std::string> titles;
  for (int n = 1; !store_testing::record(entries, n).empty(); ++n)
    titles.push_back(store_testing::field_on_disk(entries, n, store::kTitle));
  return titles;
}

// Two programs on one file: the second is told who writes it and opens it read-only, where it
// cannot add nor write by any other way; the first adds, and the file holds every entry.
TEST(WriterLock, ASecondProgramOpensTheFileReadOnlyAndCannotWriteIt) {
  TestProgram first, second;
  two_films(first);
  second.map_drive('A', first.folder);
  select_films(first);
  ASSERT_TRUE(first.app.file.selected() && first.app.file.locked) << first.dump();

  HeadlessRun run = select_films(second, {"Y"});
  const std::string told =
      "FILMS is open in another ZORNIX (process " + std::to_string(getpid()) + ")";
  EXPECT_TRUE(run.showed_anywhere(told)) << second.dump();
  ASSERT_TRUE(second.app.file.selected());
  EXPECT_TRUE(second.app.file.read_only);
  EXPECT_FALSE(second.app.file.locked);
  EXPECT_EQ(second.app.file.entry_count, 2);

  // Add, from the Main menu: refused with the reason, the menu back.
  run = second.run(shell::main_menu_loop, {keys::kDown, R, "x", keys::kEsc});
  EXPECT_TRUE(run.showed_anywhere("FILMS is open read-only:")) << second.dump();
  EXPECT_FALSE(run.script_ended);
  // The files themselves are open for reading only.
  EXPECT_NE(store::write_at(second.app, second.app.file.entry_handle, 0, "x"), 0);

  store_testing::add_entry(first.app, {"GAMMA", "1982", "", "", "", ""});
  store::give_up_file(first.app);
  store::give_up_file(second.app);
  EXPECT_EQ(titles_on_disk(first), (std::vector<std::string>{"ALPHA", "BETA", "GAMMA"}));
  store_testing::expect_sound(first, "A:FILMS.V");
}

// A link put in place of the lock file takes no lock and lets nobody write unlocked: the file is
// offered read-only, told why, and a command that writes says why again.
TEST(WriterLock, ALinkInPlaceOfTheLockFileOpensTheFileReadOnly) {
  TestProgram p;
  two_films(p);
  std::filesystem::create_symlink(p.folder + "/FILMS.V", p.folder + "/FILMS.VLK");
  HeadlessRun run = select_films(p, {"Y"});
  EXPECT_TRUE(run.showed_anywhere("FILMS's lock (.VLK) is not a plain file")) << p.dump();
  ASSERT_TRUE(p.app.file.selected());
  EXPECT_TRUE(p.app.file.read_only);
  run = p.run(shell::main_menu_loop, {keys::kDown, R, "x", keys::kEsc});
  EXPECT_TRUE(run.showed_anywhere("its lock (.VLK) is no plain file.")) << p.dump();
  store::give_up_file(p.app);
  EXPECT_TRUE(std::filesystem::is_symlink(p.folder + "/FILMS.VLK"));
  store_testing::expect_sound(p, "A:FILMS.V");
}

TEST(WriterLock, AnswerNChoosesAnotherFile) {
  TestProgram p;
  two_films(p);
  p.faults.answer_locks(status::kLockViolation, 4321);
  HeadlessRun run = select_films(p, {"N", keys::kEsc});
  EXPECT_TRUE(run.showed_anywhere("FILMS is open in another ZORNIX (process 4321)"));
  EXPECT_TRUE(run.showed_anywhere("Open it read-only, to search, view,"));
  EXPECT_TRUE(run.showed_anywhere("list, print and export it? (Y/N):"));
  EXPECT_FALSE(run.script_ended);  // back at the drive question, which Esc leaves
  EXPECT_FALSE(p.app.file.selected());
  EXPECT_TRUE(run.showed(3, "Enter the disk drive for the video file"));
}

TEST(WriterLock, ADiskWithoutLocksOpensTheFileAfterAWarning) {
  TestProgram p;
  two_films(p);
  p.faults.answer_locks(status::kGeneralFailure);
  HeadlessRun run = select_films(p, {"x"});
  EXPECT_TRUE(run.showed_anywhere("FILMS cannot be locked on")) << p.dump();
  EXPECT_TRUE(p.app.file.selected());
  EXPECT_FALSE(p.app.file.read_only);
  EXPECT_EQ(p.app.file.entry_count, 2);
}

TEST(WriterLock, AFileHeldElsewhereIsNotMadeAnew) {
  TestProgram p;
  two_films(p);
  const std::string before = store_testing::file_bytes(p, "FILMS.V");
  p.faults.answer_locks(status::kLockViolation, 4321);
  p.keys({"A", R, "C"});
  p.type("FILMS");
  p.keys({R, R, R, "x"});
  HeadlessRun run = p.run([](App& app) { shell::choose_file(app, true); });
  EXPECT_TRUE(run.showed_anywhere("It cannot be made anew now.")) << p.dump();
  EXPECT_FALSE(p.app.file.selected());
  EXPECT_EQ(store_testing::file_bytes(p, "FILMS.V"), before);
}

// The lock goes with the file: choosing another one, or none, lets another program write it.
TEST(WriterLock, GivingTheFileUpGivesTheLockUp) {
  TestProgram p;
  two_films(p);
  select_films(p);
  ASSERT_TRUE(p.app.file.locked);
  EXPECT_EQ(store::lock_holder(p.disk(), "A:FILMS.VLK"), getpid());
  store::deselect_file(p.app);
  EXPECT_FALSE(p.app.file.locked);
  EXPECT_EQ(store::lock_holder(p.disk(), "A:FILMS.VLK"), 0);
  EXPECT_FALSE(std::filesystem::exists(p.folder + "/FILMS.VLK"));
}

}  // namespace
