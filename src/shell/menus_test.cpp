/*
 * Pins down the menu table and the running of a menu against the 80 by 25 text screen. The
 * MenuTable tests ask the shell lookups for texts, headings, starting items and erase areas on a
 * fresh program, where what counts is the file state set in p.app.file. The RunMenu tests script
 * keys, call run_menu and read cells back by row and column, both counted from 1. They also follow
 * the two drawn flags in p.app.shell, which decide whether a call draws the frame, the box or just
 * the bar.
 */
#include "shell/menus.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "shell/app.h"
#include "store/test_program.h"

using TestProgram = TestProgramOf<App>;

namespace {

using shell::MenuId;

using screen_testing::role;

TEST(MenuTable, TextsFollowTheFileKindWordAndTheOrderNames) {
  TestProgram p;
  screen::MenuTexts access = shell::menu_texts(p.app, MenuId::kAccess);
  // Element 0 is the menu's title, so item n sits at element n: 8 texts are a title and 7 items.
  ASSERT_EQ(access.size(), 8u);
  EXPECT_EQ(access[2], " Select a video file ");
  EXPECT_EQ(access[4], " Instant scan of video files ");
  EXPECT_EQ(access[6], " Create a new video file ");
  screen::MenuTexts index = shell::menu_texts(p.app, MenuId::kIndex);
  EXPECT_EQ(index, (screen::MenuTexts{"INDEX - <Esc> to Main", " Title ", " Director ",
                                      " Male lead ", " Female lead ", " Year "}));
  EXPECT_EQ(shell::menu_texts(p.app, MenuId::kFileMaintenance)[5], " Import a \\ text file ");
  EXPECT_EQ(shell::menu_texts(p.app, MenuId::kPrint).size(), 11u);
}

TEST(MenuTable, HeaderTexts) {
  TestProgram p;
  p.app.file.title = "Our Family Favorites";  // 20 characters
  EXPECT_EQ(shell::header_text(p.app, MenuId::kAccess), "ZORNIX");
  // Main gets just the first six of the title's 20 characters; the menus in the loop below show it
  // whole.
  EXPECT_EQ(shell::header_text(p.app, MenuId::kMain), "Our Fa");
  for (MenuId m : {MenuId::kFileMaintenance, MenuId::kSearch, MenuId::kPrint, MenuId::kIndex,
                   MenuId::kSearchFromPrint})
    EXPECT_EQ(shell::header_text(p.app, m), "Our Family Favorites");
  // 40 characters are cut to the 36 the heading holds.
  p.app.file.title = std::string(40, 'T');
  EXPECT_EQ(shell::header_text(p.app, MenuId::kSearch), std::string(36, 'T'));
}

TEST(MenuTable, StartingItems) {
  TestProgram p;
  EXPECT_EQ(shell::starting_item(p.app, MenuId::kAccess), 2);
  EXPECT_EQ(shell::starting_item(p.app, MenuId::kMain), 2);
  EXPECT_EQ(shell::starting_item(p.app, MenuId::kPrint), 9);
  // A file name and an entry count are set together, so these expectations cover an open file with
  // entries, not either field alone.
  p.app.file.entry_file_name = "FILMS.V";
  p.app.file.entry_count = 1;
  EXPECT_EQ(shell::starting_item(p.app, MenuId::kAccess), 3);
  EXPECT_EQ(shell::starting_item(p.app, MenuId::kMain), 1);
  EXPECT_EQ(shell::starting_item(p.app, MenuId::kPrint), 1);
  EXPECT_EQ(shell::starting_item(p.app, MenuId::kView), 1);
}

TEST(MenuTable, EscBlanksTheAreaOfEachMenu) {
  struct {
    MenuId menu;
    int top, bottom, left, right;
  } cases[] = {
      {MenuId::kMain, 7, 14, 14, 39},
      {MenuId::kFileMaintenance, 7, 16, 20, 49},
      {MenuId::kIndex, 13, 22, 26, 53},
      {MenuId::kSearch, 10, 18, 20, 47},
      {MenuId::kPrint, 9, 22, 20, 47},
      {MenuId::kView, 13, 18, 28, 56},
      {MenuId::kSearchFromPrint, 15, 21, 28, 56},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(shell::menu_texts(TestProgram().app, c.menu)[0]);
    TestProgram p;
    // A full screen of X in attribute 0 makes both the blanks and the new attribute of the erased
    // area stand out.
    for (int r = 1; r <= 25; ++r)
      screen::coloured_write(p.app.screen, std::string(80, 'X'), 0, r, 1, 0);
    screen::MenuArea area = shell::erase_area(p.app, c.menu);
    screen::erase_menu_area(p.app, area);
    EXPECT_EQ(area.top, c.top);
    EXPECT_EQ(area.bottom, c.bottom);
    for (int r = 1; r <= 25; ++r) {
      std::string expected(80, 'X');
      // Bounds are inclusive and counted from 1, while replace counts from 0. For Main, columns 14
      // to 39 become 26 blanks from index 13.
      if (r >= c.top && r <= c.bottom)
        expected.replace(c.left - 1, c.right - c.left + 1, c.right - c.left + 1, ' ');
      EXPECT_EQ(p.row(r), expected) << "row " << r;
    }
    EXPECT_EQ(p.attr(c.top, c.left), role(6));
  }
}

TEST(MenuTable, TheAccessMenuIsNeverErased) {
  TestProgram p;
  screen::coloured_write(p.app.screen, std::string(80, 'X'), 0, 5, 1, 0);
  screen::erase_menu_area(p.app, shell::erase_area(p.app, MenuId::kAccess));
  // A bottom of 0 lies above row 1, so the area has no rows and erasing it changes nothing.
  EXPECT_EQ(shell::erase_area(p.app, MenuId::kAccess).bottom, 0);
  EXPECT_EQ(p.row(5), std::string(80, 'X'));
}

TEST(RunMenu, DrawsTheMenuScreenOnceAndThenOnlyTheBox) {
  TestProgram p;
  p.app.file.entry_file_name = "FILMS.V";
  p.app.file.title = "Our Family Favorites";
  p.keys({keys::kReturn});
  EXPECT_EQ(shell::run_menu(p.app, MenuId::kPrint), 9);  // no entries: Blank evaluation forms
  EXPECT_TRUE(p.app.shell.screen_frame_drawn);
  EXPECT_TRUE(p.app.shell.menu_drawn[shell::MenuId::kPrint]);
  EXPECT_EQ(p.text(2, 31, 50), "Our Family Favorites");
  EXPECT_EQ(p.text(17, 60, 73), "File:  FILMS.V");
  EXPECT_EQ(p.text(9, 20, 20), "┌");
  // Item n of a box is on row top + n + 2, after the border, the title and one more row: item 9 of
  // a box at row 9 is on row 20.
  EXPECT_EQ(p.attr(9 + 9 + 2, 22), role(3));
  EXPECT_EQ(p.attr(10, 22), role(3));  // the title band again after the choice
  p.expect_golden("shell/print_menu_without_entries");

  // The box is still up: only the bar runs, starting where the caller says.
  screen::direct_write(p.app.screen, "#", 0, 9, 20);
  screen::direct_write(p.app.screen, "@", 0, 2, 4);
  // Up from item 1 wraps round to the last, item 10.
  p.keys({keys::kUp, keys::kReturn});
  EXPECT_EQ(shell::run_menu(p.app, MenuId::kPrint, 1), 10);
  EXPECT_EQ(p.text(9, 20, 20), "#");
  EXPECT_EQ(p.text(2, 4, 4), "@");

  // Esc erases the box and clears its flag.
  p.keys({keys::kEsc});
  // Esc returns one more than the number of items: 11 for the ten of Print.
  EXPECT_EQ(shell::run_menu(p.app, MenuId::kPrint, 1), 11);
  EXPECT_FALSE(p.app.shell.menu_drawn[shell::MenuId::kPrint]);
  for (int r = 9; r <= 22; ++r) EXPECT_EQ(p.text(r, 20, 47), std::string(28, ' ')) << r;
  EXPECT_EQ(p.text(23, 1, 1), "╚");
}

TEST(RunMenu, ANewMenuScreenDrawsTheBoxEvenIfItWasUp) {
  TestProgram p;
  // The screen frame has not been drawn yet, so this flag is stale and run_menu must not skip the
  // box because of it.
  p.app.shell.menu_drawn[shell::MenuId::kSearch] = true;
  p.keys({keys::kReturn});
  EXPECT_EQ(shell::run_menu(p.app, MenuId::kSearch), 1);
  EXPECT_EQ(p.text(10, 20, 20) + p.text(18, 47, 47), "┌┘");
}

TEST(RunMenu, ABoxPartlyErasedUnderAnotherIsDrawnAgain) {
  TestProgram p;
  // One script feeds three calls: Return chooses in Search, Esc leaves View, and Return chooses in
  // Search again.
  p.keys({keys::kReturn, keys::kEsc, keys::kReturn});
  EXPECT_EQ(shell::run_menu(p.app, MenuId::kSearch), 1);
  EXPECT_EQ(shell::run_menu(p.app, MenuId::kView), 3);  // its erase area cuts the Search box
  // View clears rows 13 to 18 and columns 28 to 56, which takes in the Search box's lower right
  // corner at row 18, column 47.
  EXPECT_EQ(p.text(18, 47, 47), " ");
  EXPECT_FALSE(p.app.shell.menu_drawn[shell::MenuId::kSearch]);
  EXPECT_EQ(shell::run_menu(p.app, MenuId::kSearch), 1);
  EXPECT_EQ(p.text(18, 20, 20) + p.text(18, 47, 47), "└┘");
}

TEST(RunMenu, MonochromeBar) {
  TestProgram p(true);
  // Set by hand because choose_display, which would set it from the terminal, is not run here.
  p.app.screen.colour_flag = 'N';
  p.keys({keys::kDown, keys::kReturn});
  EXPECT_EQ(shell::run_menu(p.app, MenuId::kView), 2);
  EXPECT_EQ(p.attr(17, 30), 0x70);  // reverse: black on light grey
  EXPECT_EQ(p.attr(16, 30), 0x07);
  EXPECT_EQ(p.attr(1, 1), 0x07);
}

}  // namespace
