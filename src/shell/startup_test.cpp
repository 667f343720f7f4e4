/*
 * Runs the start-up in pieces and then whole, against a scripted keyboard, a clock the tests can
 * set and a screen read back as text and attributes. The first tests fix the layout, colours and
 * duration of the title screen, including a start just before midnight. Later ones cover the
 * publisher screen, the colour question, and what start_up leaves for the menus. Attributes are
 * one byte, with the background in the high hex digit and the foreground in the low one.
 */
#include "shell/startup.h"

#include <gtest/gtest.h>

#include <ostream>

#include "platform/keys.h"
#include "shell/app.h"
#include "store/store_testing.h"
#include "store/test_program.h"

using TestProgram = TestProgramOf<App>;

namespace {

// Takes a string because a box-drawing glyph is several bytes in UTF-8, which std::string(n, c)
// could not repeat.
std::string rep(const std::string& glyph, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += glyph;
  return out;
}

double seconds_of(const platform::DateTime& t) {
  return t.hour * 3600.0 + t.minute * 60.0 + t.second + t.millisecond / 1000.0;
}

void run_title_screen(TestProgram& p) {
  // Has to come first, since the title screen is drawn in the colours it sets.
  shell::choose_display(p.app);
  shell::show_title_screen(p.app);
}

TEST(TitleScreen, DrawsBannerFrameTitleBlockAndCassette) {
  TestProgram p;
  run_title_screen(p);
  EXPECT_EQ(p.text(1, 22, 58), "╔" + rep("═", 35) + "╗") << p.dump();
  EXPECT_EQ(p.text(2, 1, 1), "╔");
  // The banner's tees replace the frame's top edge where the two cross on row 2.
  EXPECT_EQ(p.text(2, 22, 22), "╣");
  EXPECT_EQ(p.text(2, 58, 58), "╠");
  EXPECT_EQ(p.text(3, 22, 58), "╚" + rep("═", 35) + "╝");
  EXPECT_EQ(p.text(24, 1, 2), "╚═");
  EXPECT_EQ(p.text(24, 80, 80), "╝");

  EXPECT_EQ(p.text(4, 3, 78), rep("▄", 76));
  EXPECT_EQ(p.text(5, 3, 3) + p.text(5, 40, 40) + p.text(5, 78, 78), "█│║");
  EXPECT_EQ(p.text(21, 3, 3) + p.text(21, 40, 40) + p.text(21, 78, 78), "█│║");
  EXPECT_EQ(p.text(22, 3, 78), rep("▀", 76));

  // Thirty wide and centred in the left half, the rules run from column 7 to 36.
  for (int r : {6, 8, 10, 12}) EXPECT_EQ(p.text(r, 7, 36), rep("─", 30)) << "row " << r;
  EXPECT_EQ(p.text(7, 16, 28), " Z O R N I X ");
  EXPECT_EQ(p.text(14, 16, 26), "Version 1.0");

  EXPECT_EQ(p.text(6, 49, 72), "╔" + rep("═", 22) + "╗");
  EXPECT_EQ(p.text(7, 49, 72), "║  ┌" + rep("─", 16) + "┐  ║");
  EXPECT_EQ(p.text(14, 49, 72), "║  └" + rep("─", 16) + "┘  ║");
  EXPECT_EQ(p.text(15, 49, 72), "║     O          O     ║");
  EXPECT_EQ(p.text(16, 49, 72), "╚" + rep("═", 22) + "╝");
  EXPECT_EQ(p.text(19, 49, 72), "║   O O          O O   ║");
  EXPECT_EQ(p.text(20, 49, 72), "╚" + rep("═", 22) + "╝");

  // The tape window ends filled, with the notice to wait, and the reels show one of their faces.
  for (int r : {8, 9, 11, 13}) EXPECT_EQ(p.text(r, 53, 68), rep("█", 16)) << "row " << r;
  // The window is 16 wide and the word starts at column 58, so 5 blocks remain before it and 16 -
  // 5 - 6 = 5 after it.
  EXPECT_EQ(p.text(10, 53, 68), rep("█", 5) + "Please" + rep("█", 5));
  EXPECT_EQ(p.text(12, 53, 68), rep("█", 5) + "Standby" + rep("█", 4));
  std::string reels = p.text(18, 51, 71);
  // The face left at the end depends on how many steps fitted into the time, so either one is
  // right.
  EXPECT_TRUE(reels == " " + rep("█ ", 10) || reels == "█" + rep(" █", 10)) << reels;
}

// The attributes expected on one kind of display, named by the part of the title screen they
// colour.
struct TitleColours {
  bool monochrome;
  std::uint8_t plain, frame, outline, title, block, notice;
};
// GoogleTest finds this by argument lookup and prints the short name for a case instead of its raw
// bytes.
void PrintTo(const TitleColours& c, std::ostream* os) {
  *os << (c.monochrome ? "mono" : "colour");
}

class TitleScreenColours : public testing::TestWithParam<TitleColours> {};

TEST_P(TitleScreenColours, UseTheRolesOfTheDisplay) {
  const TitleColours& c = GetParam();
  TestProgram p(c.monochrome);
  run_title_screen(p);
  EXPECT_EQ(p.app.screen.colour_flag, c.monochrome ? 'N' : 'Y');
  EXPECT_EQ(p.attr(1, 22), c.plain);
  EXPECT_EQ(p.attr(2, 40), c.plain);  // the banner text
  EXPECT_EQ(p.attr(2, 1), c.frame);
  EXPECT_EQ(p.attr(23, 40), c.frame);  // the frame's inside
  EXPECT_EQ(p.attr(4, 3), c.outline);
  EXPECT_EQ(p.attr(12, 40), c.outline);
  EXPECT_EQ(p.attr(7, 16), c.title);
  EXPECT_EQ(p.attr(7, 28), c.title);
  EXPECT_EQ(p.attr(6, 7), c.block);
  EXPECT_EQ(p.attr(14, 16), c.block);
  EXPECT_EQ(p.attr(6, 49), c.block);
  // "Please" is written without an attribute of its own and keeps the picture's. Monochrome shows
  // this best, where the picture is 0x0F and plain text 0x07.
  EXPECT_EQ(p.attr(10, 58), c.block);
  EXPECT_EQ(p.attr(16, 16), c.notice);
}

INSTANTIATE_TEST_SUITE_P(Displays, TitleScreenColours,
                         testing::Values(TitleColours{false, 0x1F, 0x1E, 0x74, 0x4E, 0x1F, 0x14},
                                         TitleColours{true, 0x07, 0x07, 0x07, 0x07, 0x0F, 0x07}),
                         [](const auto& info) {
                           return info.param.monochrome ? "Monochrome" : "Colour";
                         });

// When the title screen starts and the earliest moment it may end.
struct TitleClock {
  platform::DateTime start;
  platform::DateTime end_at_least;
};
void PrintTo(const TitleClock& c, std::ostream* os) {
  *os << c.start.hour << ':' << c.start.minute;
}

class TitleScreenTime : public testing::TestWithParam<TitleClock> {};

TEST_P(TitleScreenTime, LastsFiveSecondsEvenOverMidnight) {
  TestProgram p;
  // Set before the title screen runs, because the start time is read from this clock.
  p.clock.set(GetParam().start);
  run_title_screen(p);
  platform::DateTime end = p.app.io.clock.now();
  const platform::DateTime& want = GetParam().end_at_least;
  // Checked apart from the time, since seconds_of starts again from 0 at midnight.
  EXPECT_EQ(end.day, want.day);
  double late = seconds_of(end) - seconds_of(want);
  EXPECT_GE(late, 0);
  // The loop looks at the clock between steps, so it can run over by part of a step; half a second
  // leaves room for that.
  EXPECT_LT(late, 0.5);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, TitleScreenTime,
    testing::Values(TitleClock{{1992, 6, 15, 10, 30, 0, 0}, {1992, 6, 15, 10, 30, 5, 0}},
                    TitleClock{{1992, 12, 31, 23, 59, 58, 0}, {1993, 1, 1, 0, 0, 3, 0}}),
    [](const auto& info) { return info.param.start.hour == 23 ? "BeforeMidnight" : "Morning"; });

// A shortened title screen (the end-to-end scripts') still loads the lists and ends on the
// notice to wait; none at all is drawn once and left at once.
TEST(TitleScreen, LastsTheShorterTimeItIsGiven) {
  // No time at all, less than the 2 seconds of rolling tape, and more than that: the lists must
  // load in all three.
  for (double lasts : {0.0, 0.5, 3.0}) {
    TestProgram p;
    // choose_display does not touch this field, so the value set here lasts into the title screen.
    p.app.shell.title_lasts = lasts;
    store_testing::put_file(p, "TU1.V0", "1\r\nGetting started\r\n");
    double start = seconds_of(p.app.io.clock.now());
    run_title_screen(p);
    double took = seconds_of(p.app.io.clock.now()) - start;
    EXPECT_GE(took, lasts) << lasts;
    EXPECT_LT(took, lasts + 0.5) << lasts;
    EXPECT_EQ(p.app.info.topics, std::vector<std::string>{"Getting started"}) << lasts;
    EXPECT_EQ(p.text(10, 53, 68), rep("█", 5) + "Please" + rep("█", 5)) << lasts;
  }
}

TEST(TitleSeconds, ShortensTheTitleScreenOnlyForATimeFromZeroToFive) {
  // One text of the setting, null when unset, and the seconds it must give. The limits 0 and 5 are
  // themselves accepted; a bad text gives the full 5, not an error.
  struct Case {
    const char* setting;
    double seconds;
  };
  for (Case c : {Case{nullptr, 5},
                 {"0", 0},
                 {"0.25", 0.25},
                 {"2", 2},
                 {"5", 5},
                 {"", 5},
                 {"7", 5},
                 {"-1", 5},
                 {"1e1", 5},
                 {"1.5s", 5},
                 {" 1", 5},
                 {"nan", 5},
                 {"inf", 5},
                 {"abc", 5}})
    EXPECT_EQ(shell::title_seconds(c.setting), c.seconds) << (c.setting ? c.setting : "unset");
}

TEST(TitleScreen, LoadsTheStartUpListsOrLeavesThemEmpty) {
  // This program has no topic file, and the start must go on with empty lists.
  TestProgram missing;
  run_title_screen(missing);
  EXPECT_TRUE(missing.app.info.topics.empty());
  EXPECT_EQ(missing.app.info.biographies.count, 0);

  TestProgram present;
  // The first line is the number of topics, and the topics follow, one to a line.
  store_testing::put_file(present, "TU1.V0", "2\r\nGetting started\r\nSearching\r\n");
  run_title_screen(present);
  EXPECT_EQ(present.app.info.topics, (std::vector<std::string>{"Getting started", "Searching"}));
}

TEST(PublisherScreen, FramedPanelWithCentredLines) {
  TestProgram p;
  shell::choose_display(p.app);
  shell::show_publisher_screen(p.app);
  EXPECT_EQ(p.text(4, 15, 66), "╔" + rep("═", 50) + "╗") << p.dump();
  EXPECT_EQ(p.text(12, 15, 66), "╚" + rep("═", 50) + "╝");
  EXPECT_EQ(p.text(6, 35, 46), "Published by");
  for (int r = 7; r <= 10; ++r) {
    // The 50 columns inside the frame, without its sides at 15 and 66.
    std::string line = p.text(r, 16, 65);
    std::size_t first = line.find_first_not_of(' ');
    std::size_t last = line.find_last_not_of(' ');
    ASSERT_NE(first, std::string::npos) << "row " << r << " is empty";
    // The margins are unsigned, so the smaller is taken from the larger to keep the difference
    // from wrapping. A line of odd length leaves an odd number of blanks, so one side may have one
    // more: 19 characters leave 15 and 16.
    EXPECT_LE(first > (line.size() - 1 - last) ? first - (line.size() - 1 - last)
                                               : (line.size() - 1 - last) - first,
              1u)
        << "row " << r << " is not centred: " << line;
  }
  EXPECT_EQ(p.attr(4, 15), 0x1F);
  EXPECT_EQ(p.attr(6, 35), 0x1F);
  // A cell outside the panel shows that the clearing used the display's colours as well.
  EXPECT_EQ(p.attr(2, 1), 0x1F);
}

// One way of answering: the keys waiting before the question, the keys pressed after it, and the
// prompt, colour flag and number of beeps expected.
struct ColourAnswer {
  const char* name;
  bool monochrome;
  std::vector<std::string> typed_ahead;
  std::vector<std::string> script;
  const char* prompt;
  char flag;
  int beeps;
};
void PrintTo(const ColourAnswer& c, std::ostream* os) {
  *os << c.name;
}

class ColourQuestion : public testing::TestWithParam<ColourAnswer> {};

TEST_P(ColourQuestion, Answers) {
  const ColourAnswer& c = GetParam();
  TestProgram p(c.monochrome);
  shell::choose_display(p.app);
  // Queued before the question is put, so these keys must be dropped rather than read as the
  // answer.
  for (const auto& k : c.typed_ahead) p.keyboard.type_ahead(k);
  p.keys(c.script);
  shell::ask_colour_question(p.app);
  // The prompt starts at column 28, so its last character is at 27 plus its length.
  EXPECT_EQ(p.text(22, 28, 27 + static_cast<int>(std::string(c.prompt).size())), c.prompt);
  EXPECT_EQ(p.app.screen.colour_flag, c.flag);
  // One beep goes with the question and one with each key refused: x, 1, Return and Up before "Y"
  // make 5.
  EXPECT_EQ(p.terminal.beeps, c.beeps);
  // Neither a typed-ahead key nor part of the script may be left for the next screen.
  EXPECT_EQ(p.keyboard.pending(), 0u);
  EXPECT_TRUE(p.terminal.last.cursor_visible);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ColourQuestion,
    testing::Values(
        ColourAnswer{"Yes", false, {}, {"y"}, " Do you want color? (Y/N): ", 'Y', 1},
        ColourAnswer{"No", false, {}, {"N"}, " Do you want color? (Y/N): ", 'N', 1},
        ColourAnswer{"OtherKeysBeep",
                     false,
                     {},
                     {"x", "1", keys::kReturn, keys::kUp, "Y"},
                     " Do you want color? (Y/N): ",
                     'Y',
                     5},
        ColourAnswer{
            "TypedAheadDropped", false, {"n", "n"}, {"y"}, " Do you want color? (Y/N): ", 'Y', 1},
        ColourAnswer{"MonochromeAnyKey", true, {}, {"x"}, "Press any key to continue: ", 'N', 1}),
    [](const testing::TestParamInfo<ColourAnswer>& info) { return info.param.name; });

// A display, the key pressed at the question, and the attributes two of the roles must then have.
struct WholeStart {
  bool monochrome;
  std::string answer;
  std::uint8_t ordinary;   // role 6 after the start
  std::uint8_t highlight;  // role 3
};
void PrintTo(const WholeStart& c, std::ostream* os) {
  *os << c.answer;
}

class StartUp : public testing::TestWithParam<WholeStart> {};

TEST_P(StartUp, EndsOnAClearedScreenInTheChosenAttributes) {
  const WholeStart& c = GetParam();
  TestProgram p(c.monochrome);
  p.keyboard.type_ahead("N");  // typed during the title screen: never an answer
  p.keys({c.answer});
  // Set to true first, so the check below proves that start_up lowers it rather than finding it at
  // its default.
  p.app.shell.screen_frame_drawn = true;
  shell::start_up(p.app);
  EXPECT_EQ(p.app.screen.attribute(), c.ordinary);
  for (int r = 1; r <= 25; ++r) {
    EXPECT_EQ(p.text(r, 1, 80), std::string(80, ' ')) << "row " << r;
    // The last column shows that the clearing reached the full width in the chosen attribute, not
    // the one the publisher screen used.
    EXPECT_EQ(p.attr(r, 80), c.ordinary);
  }
  // set_colour_role returns the attribute it sets, which shows whether the roles follow the
  // answer: 0x74 in colour, 0x70 after "n".
  EXPECT_EQ(screen::set_colour_role(p.app.screen, screen::Role::kHighlight), c.highlight);
  EXPECT_FALSE(p.app.shell.screen_frame_drawn);
  EXPECT_EQ(p.app.input.fill, '*');
  EXPECT_EQ(p.app.shell.product_title, "ZORNIX");
  EXPECT_EQ(p.keyboard.pending(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Answers, StartUp,
                         testing::Values(WholeStart{false, "Y", 0x1F, 0x74},
                                         WholeStart{false, "n", 0x07, 0x70},
                                         WholeStart{true, "Q", 0x07, 0x70}),
                         [](const auto& info) {
                           return std::string(info.param.monochrome ? "Monochrome" : "Colour") +
                                  info.param.answer;
                         });

// The whole program headless: the title, the publisher and the colour question pass, the
// Access menu comes up, and the exit path ends the run with the farewell on the screen.
TEST(WholeProgram, StartsUpToTheAccessMenuAndLeavesThroughTheExitPath) {
  TestProgram p;
  HeadlessRun start = p.run(shell::run_program, {"Y"});
  // The single "Y" is used up by the colour question, so the script ends with the program waiting
  // at the Access menu.
  EXPECT_TRUE(start.script_ended);
  EXPECT_TRUE(start.showed(7, " Z O R N I X ", 16));
  EXPECT_TRUE(start.showed(6, "Published by", 35));
  EXPECT_TRUE(start.showed(22, " Do you want color? (Y/N): ", 28));
  p.expect_golden("shell/access_menu_after_start_up");

  TestProgram q;
  HeadlessRun whole = q.run(shell::run_program, {"Y", keys::kEsc, keys::kReturn, "N"});
  // False means that run_program returned by itself: Esc, Return and "N" took it through the exit
  // path before the keys ran out.
  EXPECT_FALSE(whole.script_ended);
  // The last frame shown is the one the user is left with, so the farewell is compared there.
  screen_testing::expect_golden(whole.frames.back().frame(), "shell/farewell");
}

}  // namespace
