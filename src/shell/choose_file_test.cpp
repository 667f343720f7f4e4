/*
 * Drives choose_file and open_selected_file on a whole App with scripted keys and a folder
 * standing for drive A. Each test first has make_films create a real file set through the create
 * choice and deselect it, so that the next choice starts with no active file. The tests then look
 * at the state in app.file, at the cells of the last frame shown and at the error windows of the
 * run.
 */
#include "shell/choose_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/keys.h"
#include "shell/app.h"
#include "store/file_access.h"
#include "store/store_testing.h"
#include "store/test_program.h"

using TestProgram = TestProgramOf<App>;

namespace {

// A new video file FILMS on drive A, then deselected as the exit path's Y leaves it.
void make_films(TestProgram& p) {
  p.keys({"A", keys::kReturn, "C"});
  p.type("FILMS");
  p.keys({keys::kReturn, keys::kReturn, keys::kReturn});
  shell::choose_file(p.app, true);
  ASSERT_TRUE(p.app.file.selected()) << p.dump();
  // Closing the set and clearing the name together undo the selection; with the name left in place
  // the next choose_file would first ask about the active file.
  store::close_set(p.app);
  p.app.file.entry_file_name.clear();
}

TEST(ChooseFile, SelectsAndOpensAFileFromTheDisk) {
  TestProgram p;
  make_films(p);
  // A and Return answer the drive question, and the last Return takes the only video file on the
  // list.
  p.keys({"A", keys::kReturn, keys::kReturn});
  shell::choose_file(p.app, false);
  ASSERT_TRUE(p.app.file.selected()) << p.dump();
  EXPECT_EQ(p.app.file.title, "FILMS");
  EXPECT_EQ(p.app.file.entry_count, 0);
  EXPECT_EQ(p.app.print.settings.lines_per_page, 66);
  // The tests take a handle above 4 as an open file; the test of a failed opening below expects 4
  // or less.
  EXPECT_GT(p.app.file.available_handle, 4);
}

TEST(ChooseFile, AnsweringNToTheActiveFileQuestionKeepsTheFile) {
  TestProgram p;
  make_films(p);
  p.keys({"A", keys::kReturn, keys::kReturn});
  shell::choose_file(p.app, false);
  // Kept to show that N leaves the same open file in place, not one closed and opened again under
  // the same name.
  int handle = p.app.file.entry_handle;
  // The x is no answer and is refused with a beep; the small n counts as N.
  p.keys({"x", "n"});
  shell::choose_file(p.app, false);
  EXPECT_EQ(p.app.file.entry_file_name, "FILMS.V");
  EXPECT_EQ(p.app.file.entry_handle, handle);
  // The question was on the screen while the keys were read; the box is gone afterwards.
  std::string shown(p.terminal.last.cells.begin() + 5 * 160 + 51 * 2,
                    p.terminal.last.cells.begin() + 5 * 160 + 71 * 2);
  // A cell is a character byte followed by an attribute byte, 160 bytes to a row. The range copied
  // above is 20 cells of the sixth row, from column 52 on, and every second byte of it is the
  // text.
  std::string chars;
  for (std::size_t i = 0; i < shown.size(); i += 2) chars += shown[i];
  EXPECT_EQ(chars.substr(0, 10), "FILMS.V is");
  EXPECT_EQ(p.terminal.beeps, 2);  // the box's own beep and the refused x
}

TEST(ChooseFile, MissingAvailableEntriesFileNamesTheEntryFile) {
  TestProgram p;
  make_films(p);
  // Only the third file of the set is taken away, so the name file is still read and the failure
  // comes while the set is opened.
  std::filesystem::remove(p.folder + "/FILMS.VAV");
  // The last key, Esc, answers the error window and gives the file up.
  HeadlessRun run = p.run([](App& app) { shell::choose_file(app, false); },
                          {"A", keys::kReturn, keys::kReturn, keys::kEsc});
  EXPECT_FALSE(run.script_ended);
  EXPECT_FALSE(p.app.file.selected());
  EXPECT_TRUE(run.showed(1, "Error 258.  Unable to open A:FILMS.V.", 1));
  // Giving up must also close the files that could be opened before the missing one.
  EXPECT_LE(p.app.file.entry_handle, 4);
  EXPECT_LE(p.app.file.pointer_handle, 4);
}

TEST(OpenSelectedFile, PublishedFileShowsItsNotice) {
  TestProgram p;
  make_films(p);
  store_testing::put_file(
      p, "FILMS.VNA",
      "FILMS\r\n 1\r\n 1\r\n 1\r\n 1\r\n 1\r\n 1\r\nQuillmark Video\r\n1992\r\nThe Best\r\n"
      "Of All\r\n\x1a");
  // make_films cleared the name, and open_selected_file asks nothing: it opens what prefix and
  // name say.
  p.app.file.prefix = "A:";
  p.app.file.entry_file_name = "FILMS.V";
  ASSERT_TRUE(shell::open_selected_file(p.app));
  EXPECT_NE(p.row(12).find("1992 by"), std::string::npos) << p.dump();
  EXPECT_NE(p.row(14).find("Quillmark Video"), std::string::npos);
  EXPECT_NE(p.row(16).find("All Rights Reserved"), std::string::npos);
}

}  // namespace
