#include "shell/menu_tree.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/keys.h"
#include "platform/script_keyboard.h"
#include "shell/app.h"
#include "store/store_testing.h"
#include "store/test_program.h"

using TestProgram = TestProgramOf<App>;

namespace {

using screen_testing::role;

// Runs the Access menu loop until the key script runs dry.
HeadlessRun run_until_keys_end(TestProgram& p, const std::vector<std::string>& k) {
  HeadlessRun run = p.run(shell::access_menu_loop, k);
  EXPECT_TRUE(run.script_ended);
  return run;
}

void select_file(TestProgram& p, int entries = 5) {
  p.app.file.entry_file_name = "FILMS.V";
  p.app.file.title = "Our Family Favorites";
  p.app.file.entry_count = entries;
}

// The row of item i of the Access menu (top 4) and of the File maintenance menu (top 7).
int access_row(int i) {
  return 4 + i + 2;
}
int maint_row(int i) {
  return 7 + i + 2;
}

TEST(AccessMenu, FirstScreen) {
  TestProgram p;
  run_until_keys_end(p, {});
  p.expect_golden("shell/access_menu");
  EXPECT_EQ(p.text(2, 38, 43), "ZORNIX") << p.dump();
  EXPECT_EQ(p.text(4, 2, 2) + p.text(4, 35, 35), "┌┐");
  EXPECT_EQ(p.text(5, 14, 24), "ACCESS MENU");
  EXPECT_EQ(p.text(access_row(2), 4, 24), " Select a video file ");
  EXPECT_EQ(p.attr(access_row(2), 4), role(3));  // no file: the bar on select
  EXPECT_EQ(p.text(access_row(7), 4, 16), " Exit to DOS ");
  EXPECT_EQ(p.text(15, 64, 69), "STATUS");
  EXPECT_TRUE(p.app.shell.screen_frame_drawn);
}

TEST(AccessMenu, EscBeepsAndMovesTheBarToExit) {
  TestProgram p;
  run_until_keys_end(p, {keys::kEsc});
  EXPECT_EQ(p.terminal.beeps, 1);
  EXPECT_EQ(p.attr(access_row(7), 4), role(3));
  EXPECT_EQ(p.attr(access_row(2), 4), role(6));
  EXPECT_EQ(p.text(access_row(1), 4, 33), " Instructions & product info. ");
}

TEST(AccessMenu, MustSelectAFileFirst) {
  for (int item : {3, 5}) {
    SCOPED_TRACE(item);
    std::vector<std::string> to_item(item - 2, keys::kDown);
    to_item.push_back(keys::kReturn);
    TestProgram p;
    run_until_keys_end(p, to_item);  // the message waits for its key
    EXPECT_EQ(p.text(6, 62, 75), "You must first") << p.dump();
    EXPECT_EQ(p.text(7, 62, 75), "select a file.");
    EXPECT_EQ(p.text(8, 62, 76), "Press any key: ");

    TestProgram q;
    run_until_keys_end(q, {});
    screen::direct_write(q.app.screen, "Q", 0, 22, 5);  // gone if the screen were cleared
    to_item.push_back("x");
    run_until_keys_end(q, to_item);
    EXPECT_EQ(q.text(22, 5, 5), "Q");
    EXPECT_EQ(q.text(6, 60, 79), std::string(20, ' '));
    EXPECT_EQ(q.attr(access_row(2), 4), role(3));
    EXPECT_EQ(q.terminal.beeps, 1);  // the message box's own
  }
}

TEST(ExitPath, AsksAboutADifferentFile) {
  TestProgram p;
  run_until_keys_end(p, {keys::kEsc, keys::kReturn});
  p.expect_golden("shell/exit_question");
  EXPECT_EQ(p.text(6, 58, 76), "Do you want to work") << p.dump();
  EXPECT_EQ(p.text(7, 58, 73), "with a different");
  EXPECT_EQ(p.text(8, 58, 75), "data file? (Y/N): ");
  EXPECT_EQ(p.text(5, 56, 56) + p.text(9, 79, 79), "╔╝");
}

TEST(ExitPath, NoClosesAndSaysFarewell) {
  TestProgram p;
  EXPECT_FALSE(p.run(shell::access_menu_loop, {keys::kEsc, keys::kReturn, "q", "n"}).script_ended);
  p.expect_golden("shell/farewell");
  EXPECT_EQ(p.text(1, 1, 32), "Happy viewing from Quillmark ...");
  EXPECT_EQ(p.text(3, 40, 66), "Thank you for using ZORNIX.");
  EXPECT_EQ(p.text(2, 1, 80), std::string(80, ' '));
  EXPECT_EQ(p.attr(10, 10), role(6));
  EXPECT_EQ(p.app.screen.cursor_row, 12);
  EXPECT_EQ(p.app.screen.cursor_col, 1);
  EXPECT_EQ(p.terminal.last.cursor_row, 12);  // the farewell has been shown
}

TEST(ExitPath, YesGivesTheFileUpAndComesBack) {
  TestProgram p;
  select_file(p);
  p.app.entries.number_of_marks = 2;
  p.app.entries.marks = {1, 4};
  run_until_keys_end(p, {keys::kEsc, keys::kReturn, "y"});
  EXPECT_FALSE(p.app.file.selected());
  EXPECT_EQ(p.app.file.entry_count, 0);
  EXPECT_EQ(p.app.entries.number_of_marks, 0);
  EXPECT_TRUE(p.app.entries.marks.empty());
  // Straight to the drive question: no file is active any more, so nothing asks about it.
  EXPECT_NE(p.row(3).find("Enter the disk drive for the video file"), std::string::npos)
      << p.dump();
}

TEST(MainMenu, EachChoiceAndTheStartingBar) {
  for (int item = 1; item <= 5; ++item) {
    SCOPED_TRACE(item);
    TestProgram p;
    select_file(p, 0);
    std::vector<std::string> k{keys::kReturn};  // the Access bar starts on " Main menu "
    if (item == 5) {
      k.push_back(keys::kEsc);
    } else {
      for (int i = 2; i != item; i = i % 4 + 1) k.push_back(keys::kDown);
      k.push_back(keys::kReturn);
    }
    run_until_keys_end(p, k);
    if (item == 5) {
      // The Main box is gone where the Access box does not cover it again.
      for (int r = 7; r <= 14; ++r) EXPECT_EQ(p.text(r, 36, 39), "    ") << p.dump();
      EXPECT_EQ(p.attr(access_row(3), 4), role(3));
    } else if (item != 2) {  // Add shows the entry form instead
      EXPECT_EQ(p.text(8, 15, 38), " MAIN - <Esc> to Access ");
    }
  }
}

TEST(MainMenu, BarStartsOnSearchWhenThereAreEntries) {
  TestProgram p;
  select_file(p, 3);
  run_until_keys_end(p, {keys::kReturn});
  EXPECT_EQ(p.attr(10, 16), role(3));
  EXPECT_EQ(p.attr(11, 16), role(6));
}

TEST(FileMaintenance, RemembersTheLastItemUntilLeft) {
  // With a file selected the Access bar starts on " Main menu ": two Downs reach
  // " File maintenance ".
  const std::vector<std::string> to_maint{keys::kDown, keys::kDown, keys::kReturn};
  // Merge, answered N at its first question.
  const std::vector<std::string> merge{keys::kDown, keys::kDown, keys::kReturn, "N"};
  struct {
    const char* what;
    std::vector<std::vector<std::string>> steps;
    int bar;
  } cases[] = {
      {"first time", {to_maint}, 1},
      {"after an operation", {to_maint, merge}, 3},
      {"after the Access menu", {to_maint, merge, {keys::kEsc}, to_maint}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestProgram p;
    select_file(p);
    std::vector<std::string> k;
    for (const auto& step : c.steps) k.insert(k.end(), step.begin(), step.end());
    run_until_keys_end(p, k);
    EXPECT_EQ(p.text(8, 23, 46), "FILE MAINT-<Esc> to Main") << p.dump();
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(p.attr(maint_row(i), 22), role(i == c.bar ? 3 : 6));
  }
}

TEST(AccessMenu, InstructionsThenTheDataDiskCheck) {
  // The bar starts on " Main menu " with a file selected: two Ups reach the instructions, whose
  // message (no topics here) takes one key.
  const std::vector<std::string> instructions{keys::kUp, keys::kUp, keys::kReturn, "x"};
  TestProgram p;
  store_testing::create_video_file(p, "FILMS");
  HeadlessRun run = run_until_keys_end(p, instructions);
  EXPECT_TRUE(run.showed(6, "The instruction file is not"));
  EXPECT_TRUE(p.app.file.selected());  // its own disk is there
  EXPECT_EQ(p.attr(access_row(3), 4), role(3)) << p.dump();

  // Another disk in the drive: Esc at the error window gives the file up.
  store_testing::patch_file(p, "FILMS.VNA", 0, "OTHER");
  std::vector<std::string> k = instructions;
  k.push_back(keys::kEsc);
  run = run_until_keys_end(p, k);
  EXPECT_TRUE(run.showed(1, "Error 0.  Unable to read FILMS.VNA.", 1));
  EXPECT_FALSE(p.app.file.selected());
  EXPECT_EQ(p.attr(access_row(2), 4), role(3));
}

// " Search/edit/delete ": the SEARCH menu, then the VIEW menu for a search by fields, whose
// Esc goes back to the SEARCH menu; " Index " shows the INDEX menu. A file without entries only
// says so.
TEST(SearchMenu, LeadsThroughTheViewMenuToTheCriteria) {
  {
    TestProgram empty;
    store_testing::create_video_file(empty);
    // The Main bar starts on " Add " while the file is empty.
    run_until_keys_end(empty, {keys::kReturn, keys::kUp, keys::kReturn});
    EXPECT_EQ(empty.text(6, 57, 76), "There are no entries") << empty.dump();
  }
  TestProgram p;
  store_testing::create_video_file(p);
  store_testing::add_entry(p.app, {"JAWS", "1975", "", "", "", ""});
  // Main menu, Search, By fields, Esc back to SEARCH, By fields, List view.
  HeadlessRun run = run_until_keys_end(p, {keys::kReturn, keys::kReturn, keys::kReturn, keys::kEsc,
                                           keys::kReturn, keys::kDown, keys::kReturn});
  EXPECT_TRUE(run.showed(14, "VIEW - <Esc> back"));
  auto view_erased = [](const platform::ShownFrame& f) {
    return screen_testing::text(f.frame(), 11, 1, 80).find("SEARCH - <Esc> to Main") !=
               std::string::npos &&
           screen_testing::text(f.frame(), 14, 1, 80).find("VIEW") == std::string::npos;
  };
  EXPECT_TRUE(std::any_of(run.frames.begin(), run.frames.end(), view_erased));
  EXPECT_NE(p.row(1).find("Search for entries in FILMS.V"), std::string::npos) << p.dump();
  EXPECT_EQ(p.app.search.view, search::View::kList);

  // Ctrl-C back to SEARCH, " Index ", " Year ".
  run = run_until_keys_end(
      p, {keys::kReturn, keys::kReturn, keys::kReturn, keys::kDown, keys::kReturn, keys::kCtrlC,
          keys::kDown, keys::kDown, keys::kDown, keys::kReturn, keys::kUp, keys::kReturn});
  EXPECT_TRUE(run.showed(14, "INDEX - <Esc> to Main"));
  EXPECT_NE(p.row(5).find("Year index"), std::string::npos) << p.dump();
}

// A damaged record met by a search in the List view, after lines were listed: the damaged-
// record window, and on Esc the SEARCH menu on a screen drawn afresh.
TEST(SearchMenu, ADamagedRecordInTheListViewGoesBackToACleanSearchMenu) {
  TestProgram p;
  store_testing::create_video_file(p);
  for (const char* title : {"ALIEN", "BRAZIL", "CHINATOWN", "DUNE"})
    store_testing::add_entry(p.app, {title, "1980", "", "", "", ""});
  store_testing::patch_file(p, "FILMS.V", store_testing::record_at(3), "X");
  // Main menu, Search, By fields, List view; every entry; the window's Esc.
  HeadlessRun run =
      run_until_keys_end(p, {keys::kReturn, keys::kReturn, keys::kReturn, keys::kDown,
                             keys::kReturn, keys::kEsc, keys::kReturn, "N", "N", keys::kEsc});
  EXPECT_TRUE(run.showed(1, "Error 99.  Unable to read FILMS.V.", 1));
  EXPECT_EQ(p.app.search.found.size(), 2u);
  p.expect_golden("shell/search_menu_after_a_damaged_record");
}

}  // namespace
