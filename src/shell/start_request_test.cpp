/*
 * Checks the way from the command line's words to an opened video file. The first test covers the
 * parsing into a StartRequest, the second the choice of a drive and the refusals, and the last
 * runs the whole program on a request that reach_start_file has filled in. The file tests work on
 * real files in the folders of their TestProgram objects.
 */
#include "shell/start_request.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "maint/maint_testing.h"
#include "platform/keys.h"
#include "shell/app.h"
#include "shell/command_line.h"
#include "shell/startup.h"
#include "store/file_access.h"
#include "store/file_check_testing.h"
#include "store/store_testing.h"
#include "store/test_program.h"

using TestProgram = TestProgramOf<App>;

namespace {

TEST(StartRequest, WhatTheCommandLineAsksOfTheFullScreenProgram) {
  struct Case {
    std::vector<std::string> args;
    bool full_screen;
    std::string path;
    char colour;
  };
  const Case cases[] = {
      {{}, true, "", 0},
      {{"films/FILMS"}, true, "films/FILMS", 0},
      {{"FILMS.V", "--mono"}, true, "FILMS.V", 'N'},
      {{"--colour", "/tmp/x/films"}, true, "/tmp/x/films", 'Y'},
      {{"--mono"}, true, "", 'N'},
      {{"--mono", "--colour"}, false, "", 0},
      {{"--mono", "--mono"}, false, "", 0},
      {{"a", "b"}, false, "", 0},
      {{"check"}, false, "", 0},
      {{"export", "--csv", "x"}, false, "", 0},
      {{"--help"}, false, "", 0},
      {{"-x", "films"}, false, "", 0},
      {{""}, false, "", 0},
  };
  for (const Case& c : cases) {
    // A new request for each case, so a path or colour from one cannot pass for the result of the
    // next.
    shell::StartRequest start;
    SCOPED_TRACE(testing::PrintToString(c.args));
    EXPECT_EQ(shell::full_screen_start(c.args, start), c.full_screen);
    // What a refused command line leaves in the request is not part of the contract checked here.
    if (!c.full_screen) continue;
    EXPECT_EQ(start.path, c.path);
    EXPECT_EQ(start.colour, c.colour);
  }
}

// What one call of reach_start_file gave: its result, the text it put on err and the request as it
// left it.
struct Reached {
  bool ok;
  std::string told;
  shell::StartRequest start;
};

Reached reach(platform::DiskFiles& disk, const std::string& path) {
  Reached r;
  r.start.path = path;
  std::ostringstream err;
  r.ok = shell::reach_start_file(r.start, disk, err);
  r.told = err.str();
  return r;
}

// The file's folder is known by the drive that stands for it, or by the first free letter.
TEST(StartRequest, TheFileIsReachedThroughADrive) {
  TestProgram p;
  store_testing::create_video_file(p);
  const std::string other = p.folder + "/other";
  std::filesystem::create_directory(other);
  // The copies get lower-case stems, so finding them by the program's upper-case names also tests
  // that case does not matter.
  std::filesystem::copy(p.folder + "/FILMS.VNA", other + "/films.vna");
  for (const char* ending : {".V", ".VPO", ".VAV"})
    std::filesystem::copy(p.folder + "/FILMS" + std::string(ending),
                          other + "/films" + std::string(ending));

  platform::DiskFiles here(p.folder);
  Reached in_working_folder = reach(here, p.folder + "/films.V");
  EXPECT_TRUE(in_working_folder.ok) << in_working_folder.told;
  // No letter is mapped, and A: then resolves to the working folder itself, so the first letter
  // tried already matches.
  EXPECT_EQ(in_working_folder.start.prefix, "A:");
  EXPECT_EQ(in_working_folder.start.entry_file_name, "FILMS.V");

  platform::DiskFiles mapped(p.folder, {{'A', "/nowhere"}, {'C', other}});
  EXPECT_EQ(reach(mapped, other + "/FILMS").start.prefix, "C:");
  // A: is mapped elsewhere, so the first letter still standing for the working folder is B:.
  EXPECT_EQ(reach(mapped, p.folder + "/FILMS").start.prefix, "B:");

  platform::DiskFiles busy(p.folder, {{'A', "/nowhere"}});
  // No drive stands for this folder yet. A: is taken, so B: is the first free letter and is mapped
  // to it.
  Reached elsewhere = reach(busy, other + "/films");
  EXPECT_TRUE(elsewhere.ok) << elsewhere.told;
  EXPECT_EQ(elsewhere.start.prefix, "B:");
  std::string path;
  // The new mapping must stay in the DiskFiles object, since the program later opens the file
  // through the prefix.
  EXPECT_EQ(busy.resolve("B:FILMS.VNA", path), 0);
  EXPECT_EQ(path, other + "/films.vna");

  Reached missing = reach(here, p.folder + "/MOVIES");
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(missing.told, "zornix: there is no video file " + p.folder + "/MOVIES\n");
  // Ten characters are over the limit of eight. No such file exists either, but the name is
  // checked before anything is read, so that is the complaint given.
  Reached long_name = reach(here, p.folder + "/COLLECTION");
  EXPECT_FALSE(long_name.ok);
  EXPECT_EQ(long_name.told, "zornix: " + p.folder +
                                "/COLLECTION is not a video file name the program can open (up "
                                "to eight letters, digits or _, with or without .V)\n");
  // This file does exist; it is refused because its stem keeps a dot once the path is split.
  Reached own_file = reach(here, p.folder + "/FILMS.VPO");
  EXPECT_FALSE(own_file.ok);
  EXPECT_NE(own_file.told.find("FILMS.VPO is not a video file name"), std::string::npos);
}

// The whole program on the file the command line named: the title screen, no colour question
// for --mono, the entry an addition left waiting offered to Recover, then the Main menu.
TEST(StartRequest, TheNamedFileIsOpenedAtTheMainMenu) {
  TestProgram p;
  store_testing::create_video_file(p);
  store_testing::add_entry(p.app, {"ALIEN", "1979", "SCOTT, RIDLEY", "8", "", ""});
  // Leaves a second entry waiting beside ALIEN, the state that opening the file must offer to
  // recover.
  maint_testing::write_waiting(p, 2, "BRAZIL");
  store::close_set(p.app);

  // A second program gets the files as bytes, so nothing the first one holds in memory can help it
  // open them.
  TestProgram q;
  for (const char* name : {"FILMS.V", "FILMS.VNA", "FILMS.VPO", "FILMS.VAV"})
    store_testing::put_file(q, name, store_testing::file_bytes(p, name));
  shell::StartRequest asked;
  asked.path = q.folder + "/films";
  asked.colour = 'N';
  std::ostringstream err;
  // Must come before the run: it fills in the prefix and file name, and without a file name the
  // run would go straight to the Access menu.
  ASSERT_TRUE(shell::reach_start_file(asked, q.disk(), err)) << err.str();
  HeadlessRun run = q.run([&asked](App& app) { shell::run_program_as_asked(app, asked); },
                          std::vector<std::string>{keys::kReturn, "Y", keys::kReturn});
  // The keys ran out while the program still waited for one, here at the Main menu.
  EXPECT_TRUE(run.script_ended);
  EXPECT_TRUE(run.showed(7, " Z O R N I X ", 16));
  EXPECT_FALSE(run.showed_anywhere("Do you want color?"));
  EXPECT_TRUE(run.showed_anywhere("1 entry written when the"));
  EXPECT_EQ(q.app.screen.colour_flag, 'N');
  EXPECT_NE(q.row(8).find(" MAIN - <Esc> to Access "), std::string::npos) << q.dump();
  EXPECT_NE(q.dump().find("File:  FILMS.V"), std::string::npos) << q.dump();
  // ALIEN and the recovered BRAZIL.
  EXPECT_EQ(q.app.file.entry_count, 2);
  store_testing::expect_sound(q);
}

}  // namespace
