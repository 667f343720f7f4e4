#include "shell/create_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/keys.h"
#include "shell/app.h"
#include "shell/choose_file.h"
#include "store/fault_sweep_testing.h"
#include "store/file_check_testing.h"
#include "store/new_file_name.h"
#include "store/selected_file.h"
#include "store/store_testing.h"
#include "store/test_program.h"

using TestProgram = TestProgramOf<App>;

namespace {

// Drive A (the working folder), no subdirectory, continue, the name, all indexes, create.
void create_keys(TestProgram& p, const std::string& name) {
  p.keys({"A", keys::kReturn, "C"});
  p.type(name);
  p.keys({keys::kReturn, keys::kReturn, keys::kReturn});
}

TEST(FileName, FirstEightCharacters) {
  EXPECT_TRUE(store::valid_file_name("MY_FILMS COLLECTION"));
  EXPECT_TRUE(store::valid_file_name("ABC"));
  EXPECT_FALSE(store::valid_file_name("MY FILMS"));
  EXPECT_FALSE(store::valid_file_name("FILMS.V"));
  EXPECT_FALSE(store::valid_file_name(""));
}

TEST(CreateVideoFile, WritesTheSixFilesByteForByte) {
  TestProgram p;
  create_keys(p, "my_films collection");
  shell::choose_file(p.app, true);

  ASSERT_TRUE(p.app.file.selected()) << p.dump();
  EXPECT_EQ(p.app.file.entry_file_name, "MY_FILMS.V");
  EXPECT_EQ(p.app.file.title, "MY_FILMS COLLECTION");
  EXPECT_EQ(store_testing::file_bytes(p, "MY_FILMS.VNA"),
            "MY_FILMS COLLECTION\r\n 1\r\n 1\r\n 1\r\n 1\r\n 1\r\n 1\r\n\r\n\r\n\r\n\r\n\x1a");
  EXPECT_EQ(store_testing::file_bytes(p, "MY_FILMS.V0"), " 0\r\n");
  EXPECT_EQ(store_testing::file_bytes(p, "MY_FILMS.VPR"),
            "66\r\n5\r\n5\r\n\r\nM\r\nN\r\nN\r\n1\r\nN\r\nN\r\n4\r\n9\r\n");
  EXPECT_EQ(store_testing::file_bytes(p, "MY_FILMS.V"), "");
  EXPECT_EQ(store_testing::file_bytes(p, "MY_FILMS.VPO"), std::string(5772, '\0'));
  EXPECT_EQ(store_testing::file_bytes(p, "MY_FILMS.VAV"), std::string(200, '\0'));
  EXPECT_GT(p.app.file.entry_handle, 4);
  EXPECT_FALSE(std::filesystem::exists(p.folder + "/MY_FILMS.VN$"));
  store_testing::expect_sound(p, "MY_FILMS.V");
}

// A failure while the set is made shows the window; Return makes it again, Esc leaves no file
// selected and nothing open. The name file is made last: a creation given up before it leaves
// nothing that the file lists would show.
TEST(CreateVideoFile, AFailureIsTriedAgainOrLeavesNoFile) {
  using Op = platform::FaultyFiles::Operation;
  struct Case {
    Op op;
    int nth;
    std::string key;
    const char* window;
    bool listed;  // the name file is on the disk afterwards
  };
  // Opens: the entry, pointer and available-entries files, the facts, printer setup and name
  // files, then the set again. Writes: an old name file put out of the lists (a rename), the
  // pointer and available-entries files, then the facts, printer setup and name files, and the
  // name file given its name (a rename).
  const Case cases[] = {
      {Op::kOpen, 1, keys::kReturn, "Error 261.  Unable to create A:FILMS.V.", true},
      {Op::kOpen, 6, keys::kReturn, "Error 261.  Unable to create A:FILMS.V.", true},
      {Op::kOpen, 6, keys::kEsc, "Error 261.  Unable to create A:FILMS.V.", false},
      {Op::kOpen, 8, keys::kEsc, "Error 261.  Unable to open A:FILMS.V.", true},
      {Op::kWrite, 1, keys::kEsc, "Error 261.  Unable to create A:FILMS.V.", false},
      {Op::kWrite, 2, keys::kReturn, "Error 261.  Unable to write A:FILMS.VPO.", true},
      {Op::kWrite, 3, keys::kEsc, "Error 261.  Unable to write A:FILMS.VAV.", false},
      {Op::kWrite, 7, keys::kReturn, "Error 261.  Unable to create A:FILMS.V.", true},
      {Op::kWrite, 7, keys::kEsc, "Error 261.  Unable to create A:FILMS.V.", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.window + (" " + c.key));
    TestProgram p;
    create_keys(p, "films");
    p.keys({c.key});
    p.faults.fail(c.op, c.nth, 261);
    shell::choose_file(p.app, true);
    bool made = c.key == keys::kReturn;
    EXPECT_EQ(p.app.file.selected(), made) << p.dump();
    EXPECT_EQ(p.app.file.entry_handle > 4, made);
    EXPECT_EQ(p.app.file.available_handle > 4, made);
    EXPECT_EQ(std::filesystem::exists(p.folder + "/FILMS.VNA"), c.listed);
    if (made) {
      EXPECT_EQ(store_testing::file_bytes(p, "FILMS.VPO"), std::string(5772, '\0'));
      EXPECT_EQ(store_testing::file_bytes(p, "FILMS.VAV"), std::string(200, '\0'));
      store_testing::expect_sound(p);
    } else {
      EXPECT_EQ(p.shown_row(1).find(c.window), 0u);  // the window told why
    }
  }
}

// Every open, read, write and close of a creation fails in turn, and the program is killed
// before each write: see fault_sweep_testing.h for what every run must leave. Until its name
// file, written whole under another name, is given its own there is no video file to look at;
// after that it is the whole empty file. Made over a file of the same name, the old file is
// there as it was until the new one is begun, then neither until the new one is whole.
TEST(CreateVideoFileFaults, EveryCallOfACreationAndOfOneOverAnOldFile) {
  for (const bool over_old : {false, true}) {
    SCOPED_TRACE(over_old ? "over an old file" : "a new file");
    store_testing::SweptOperation<TestProgram> creation;
    creation.prepare = [over_old](TestProgram& p) {
      if (!over_old) return;
      store_testing::create_video_file(p);
      for (const char* title : {"ALIEN", "BRAZIL"})
        ASSERT_NE(store_testing::add_entry(p.app, {title, "1980", "", "1", "", ""}), 0);
      store::give_up_file(p.app);
    };
    creation.operate = [](TestProgram& p) {
      create_keys(p, "films");
      p.run([](App& app) { shell::choose_file(app, true); });
    };
    creation.left_no_file = [](const TestProgram& p) {
      return !std::filesystem::exists(p.folder + "/FILMS.VNA");
    };
    creation.also = [over_old](TestProgram& p, const store_testing::SweepRun& run) {
      if (!run.killed || !std::filesystem::exists(p.folder + "/FILMS.VNA")) return;
      EXPECT_TRUE(run.report.sound()) << store_testing::fault_lines(run.report);
      const std::string entries = store_testing::file_bytes(p, "FILMS.V");
      EXPECT_TRUE(entries.empty() || (over_old && entries.size() == 2 * 778u));
    };
    EXPECT_GT(store_testing::sweep_faults(creation), 20);
  }
}

TEST(CreateVideoFile, RefusedNameIsAskedAgainAndIndexesCanBeTurnedOff) {
  TestProgram p;
  p.keys({"A", keys::kReturn, "C"});
  p.type("my films");
  p.keys({keys::kReturn});
  p.type("abc");
  p.keys({keys::kReturn, "3", "6", keys::kReturn, keys::kReturn});
  shell::choose_file(p.app, true);
  ASSERT_EQ(p.app.file.entry_file_name, "ABC.V") << p.dump();
  EXPECT_EQ(store_testing::file_bytes(p, "ABC.VNA"),
            "ABC\r\n 1\r\n 1\r\n 0\r\n 1\r\n 1\r\n 0\r\n\r\n\r\n\r\n\r\n\x1a");
  store_testing::expect_sound(p, "ABC.V");
}

TEST(CreateVideoFile, OtherKeyThanCAtTheContinueQuestionEndsIt) {
  TestProgram p;
  p.keys({"A", keys::kReturn, "X"});
  shell::choose_file(p.app, true);
  EXPECT_FALSE(p.app.file.selected());
  EXPECT_TRUE(std::filesystem::is_empty(p.folder));
}

TEST(CreateVideoFile, EscAtTheCreateQuestionLeavesNoFile) {
  TestProgram p;
  p.keys({"A", keys::kReturn, "C"});
  p.type("FILMS");
  p.keys({keys::kReturn, keys::kReturn, "x", keys::kEsc});
  shell::choose_file(p.app, true);
  EXPECT_FALSE(p.app.file.selected());
  EXPECT_TRUE(std::filesystem::is_empty(p.folder));
}

TEST(CreateVideoFile, InASubdirectoryOfAMappedDrive) {
  TestProgram p;
  std::filesystem::create_directory(p.folder + "/films");
  p.keys({"B"});
  p.type("\\FILMS");
  p.keys({keys::kReturn, "c"});
  p.type("FILMS");
  p.keys({keys::kReturn, keys::kReturn, keys::kReturn});
  shell::choose_file(p.app, true);
  ASSERT_TRUE(p.app.file.selected()) << p.dump();
  EXPECT_EQ(p.app.file.prefix, "B:\\FILMS\\");
  EXPECT_TRUE(std::filesystem::exists(p.folder + "/films/FILMS.VNA"));
  store_testing::expect_sound(p, "B:\\FILMS\\FILMS.V");
}

TEST(CreateVideoFile, ListsTheFilesAlreadyThereAndKeepsTheInputOnScreen) {
  TestProgram p;
  for (int i = 0; i < 50; ++i) std::ofstream(p.folder + "/F" + std::to_string(i) + ".VNA");
  p.keys({"A", keys::kReturn, "C", keys::kEsc});
  shell::choose_file(p.app, true);
  EXPECT_NE(p.row(5).find("The following video files are on the disk:"), std::string::npos);
  EXPECT_EQ(p.text(7, 3, 4), "F0");
  EXPECT_EQ(p.text(16, 3, 17), "... and 14 more") << p.dump();
  EXPECT_NE(p.row(20).find("Enter the name of the new video file."), std::string::npos);
  // The explanation stays inside the frame; the name is read on row 24.
  std::string bottom = "╚";
  for (int c = 2; c < 80; ++c) bottom += "═";
  EXPECT_EQ(p.row(23), bottom + "╝") << p.dump();
}

}  // namespace
