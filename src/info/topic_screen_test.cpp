/*
 * Drives the two topic screens with scripted keys and reads the result off the headless terminal:
 * text by row and column, colours by role, and beeps. Lists and text files are written and loaded
 * first, because the screens take their lists from app.info. A run whose keys give out while a
 * screen still waits has script_ended true; false means the screen returned by itself. The cutting
 * of a text into lines is checked on its own, without a screen.
 */
#include "info/topic_screen.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "info/program.h"
#include "info/topic_list.h"
#include "info/topic_text.h"
#include "platform/keys.h"
#include "store/store_testing.h"
#include "store/test_program.h"

using TestProgram = TestProgramOf<info::Program>;

namespace fs = std::filesystem;

namespace {

using screen_testing::role;
using Lines = std::vector<std::string>;

// A topic list of the names and a text file for each of them, "Text of <name>".
void put_topics(TestProgram& p, const std::string& stem, const Lines& names) {
  // The list goes into the stem followed by 0 and the texts into the stem followed by 1, 2 and so
  // on, the numbers the menu positions lead to. "TU1.V" with two names gives TU1.V0, TU1.V1 and
  // TU1.V2.
  std::string list = std::to_string(names.size()) + "\r\n";
  for (std::size_t k = 0; k < names.size(); ++k) {
    list += names[k] + "\r\n";
    store_testing::put_file(p, stem + std::to_string(k + 1), "Text of " + names[k] + "\r\n");
  }
  store_testing::put_file(p, stem + "0", list);
}

void load_instructions(TestProgram& p, const Lines& names) {
  put_topics(p, "TU1.V", names);
  info::load_start_up_lists(p.app);
}

// The menu row of topic k and whether the bar is on it.
int topic_row(int k) {
  return 4 + k;
}
bool highlighted(const TestProgram& p, int k) {
  // Column 12 is the item's leading blank, inside the bar whatever the name is.
  return p.attr(topic_row(k), 12) == role(3);
}

TEST(TopicDisplayLines, CutAtLineEnds) {
  const std::string w78(78, 'w'), w79(79, 'v');
  struct Case {
    const char* what;
    std::string bytes;
    Lines lines;
  };
  // A text shorter than 8400 bytes is filled up with blanks. After "Three" they make a line of
  // their own, too wide to keep, and the empty line at the end is added afterwards. In the case
  // without a last line end, 8 bytes are followed by 8392 blanks, so the line with "Two" is 8395
  // wide and is dropped.
  const Case cases[] = {
      {"three lines and an empty one", "One\r\nTwo\r\nThree\r\n", {"One", "Two", "Three", ""}},
      {"empty text", "", {""}},
      {"78 shown, 79 left out", w78 + "\r\n" + w79 + "\r\nNext\r\n", {w78, "Next", ""}},
      {"last line without its end runs into the blanks", "One\r\nTwo", {"One", ""}},
      {"LF line ends", "One\nTwo\n\nFour\n", {"One", "Two", "", "Four", ""}},
      {"empty lines kept", "\r\n\r\nA\r\n", {"", "", "A", ""}},
  };
  for (const Case& c : cases) EXPECT_EQ(info::topic_display_lines(c.bytes), c.lines) << c.what;

  // A short last line near the end of the read, filled up by blanks, still fits the viewer.
  std::string near_end = std::string(8390, 'x') + "\r\nlast";
  // 8390 characters, a line end and "last" make 8396 bytes, which leaves 4 blanks to add; the long
  // first line is left out.
  Lines lines = info::topic_display_lines(near_end);
  EXPECT_EQ(lines, Lines({"last" + std::string(4, ' '), ""}));

  std::string many;
  for (int i = 1; i <= 200; ++i) many += std::to_string(i) + "\n";
  // Cutting stops as soon as 120 lines are kept, so no empty line follows the last one.
  lines = info::topic_display_lines(many);
  ASSERT_EQ(lines.size(), 120u);
  EXPECT_EQ(lines.back(), "120");

  // Only the first 8400 bytes: what lies behind them is never shown.
  lines = info::topic_display_lines(std::string(8400, '\n') + "hidden\r\n");
  EXPECT_EQ(lines.size(), 120u);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "hidden"), 0);
}

TEST(Instructions, TopicMenuOfTheProgramDisk) {
  TestProgram p;
  p.disk().set_program_folder(ZORNIX_SOURCE_DIR "/data");
  info::load_start_up_lists(p.app);
  ASSERT_EQ(p.app.info.topics.size(), 18u);
  // Without keys the script ends while the menu still waits, and its first picture is what is
  // checked.
  EXPECT_TRUE(p.run(info::instructions).script_ended);
  p.expect_golden("info/instruction_topics");
  EXPECT_EQ(p.text(2, 20, 62), "INSTRUCTIONS & PRODUCT INFO - <Esc> to Main") << p.dump();
  EXPECT_EQ(p.text(topic_row(1), 12, 25), " How to start ");
  EXPECT_TRUE(highlighted(p, 1));
  EXPECT_EQ(p.text(topic_row(18), 12, 32), " Product information ");
  EXPECT_NE(p.row(24).find("to highlight selection"), std::string::npos);

  // The first topic in the viewer, named as its menu item.
  p.run(info::instructions, {keys::kReturn});
  EXPECT_EQ(p.text(2, 34, 47), " How to start ") << p.dump();
  EXPECT_EQ(p.text(4, 3, 72),
            "ZORNIX keeps the catalogue of your film collection: one entry for each");
  EXPECT_EQ(p.text(25, 59, 72), "Instruct. menu");
}

TEST(Instructions, TheMenuComesBackOnTheNextTopic) {
  TestProgram p;
  load_instructions(p, {"One", "Two", "Three", "Four", "Five"});
  struct Case {
    std::vector<std::string> keys;
    int highlighted;
  };
  // From the first topic, two steps down open the third and the menu returns on the fourth. Up
  // from the first goes round to the fifth, after which comes the first again. Opening 1 and then
  // 2 with Return alone leaves the bar on 3.
  const Case cases[] = {
      {{keys::kDown, keys::kDown, keys::kReturn, keys::kEsc}, 4},
      {{keys::kUp, keys::kReturn, keys::kEsc}, 1},
      {{keys::kReturn, keys::kEsc, keys::kReturn, keys::kEsc}, 3},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(p.run(info::instructions, c.keys).script_ended);
    EXPECT_TRUE(highlighted(p, c.highlighted)) << p.dump();
  }
  HeadlessRun run = p.run(info::instructions, {keys::kDown, keys::kReturn});
  EXPECT_TRUE(run.showed(4, "Text of Two", 3));
  EXPECT_TRUE(run.showed(2, " Two ", 38));
  EXPECT_FALSE(p.run(info::instructions, {keys::kEsc}).script_ended);
}

TEST(Instructions, WithoutTopicsAMessageAndOneKey) {
  TestProgram p;
  info::load_start_up_lists(p.app);
  HeadlessRun run = p.run(info::instructions, {"x"});
  EXPECT_FALSE(run.script_ended);
  // The box's lines start at column 50: four columns inside a box as wide as its longest line.
  EXPECT_TRUE(run.showed(6, "The instruction file is not", 50));
  EXPECT_TRUE(run.showed(7, "on the disk.  Press any", 50));
  EXPECT_TRUE(run.showed(8, "key to continue: ", 50));
  EXPECT_EQ(p.text(6, 48, 79), std::string(32, ' '));  // the box is gone
}

TEST(Instructions, AMissingTextAsksForTheProgramDisk) {
  TestProgram p;
  load_instructions(p, {"One", "Two", "Three"});
  // Removed after the list was loaded, so the menu still offers the topic and only its text fails.
  fs::remove(fs::path(p.folder) / "TU1.V2");
  p.run(info::instructions, {keys::kDown, keys::kReturn});
  EXPECT_EQ(p.text(1, 1, 69),
            "Having trouble finding the instruction file.  Insert the Program Disk")
      << p.dump();
  EXPECT_EQ(p.text(3, 1, 53), "in the default drive and press <Return> to try again,");
  EXPECT_EQ(p.text(5, 1, 36), "or press <Esc> for the Access Menu: ");
  EXPECT_EQ(p.attr(1, 1), role(11));
  EXPECT_EQ(p.attr(3, 1), role(6));
  EXPECT_EQ(p.terminal.beeps, 1);

  // Another key shows the screen anew; Return brings the menu back on the topic after it.
  EXPECT_TRUE(
      p.run(info::instructions, {keys::kDown, keys::kReturn, "x", keys::kReturn}).script_ended);
  // Beeps add up over the runs: one from before, then one for each of the two showings in this
  // run.
  EXPECT_EQ(p.terminal.beeps, 3);
  EXPECT_TRUE(highlighted(p, 3)) << p.dump();
  // Esc here returns from the screen altogether, not to the menu.
  EXPECT_FALSE(p.run(info::instructions, {keys::kDown, keys::kReturn, keys::kEsc}).script_ended);
}

TEST(Instructions, LongListsStayInsideTheFrame) {
  TestProgram p;
  Lines names;
  for (int k = 1; k <= 20; ++k) names.push_back("Topic " + std::to_string(k));
  // Topic 18, the last one with a row, gets 70 characters to pass the limit of 66.
  names[17] = std::string(70, 's');
  load_instructions(p, names);
  ASSERT_EQ(p.app.info.topics.size(), 20u);
  p.run(info::instructions, {keys::kUp});  // from the first topic round to the last shown
  EXPECT_TRUE(highlighted(p, 18));
  EXPECT_EQ(p.text(topic_row(18), 12, 79), " " + std::string(66, 's') + " ");
  EXPECT_EQ(p.text(topic_row(18), 80, 80), "║");
  EXPECT_EQ(p.text(23, 1, 3), "╚══");
  EXPECT_NE(p.row(24).find("to highlight selection"), std::string::npos);
}

TEST(SupplementaryInfo, FactsOfTheSelectedFile) {
  TestProgram p;
  p.app.file.prefix = "A:";
  p.app.file.entry_file_name = "FILMS.V";
  put_topics(p, "FILMS.V", {"Where the tapes are", "Lent out"});
  // load_start_up_lists does not read the facts, so the test puts them in place itself.
  p.app.info.facts = info::read_topic_list(p.app, "A:FILMS.V0");
  HeadlessRun run = p.run(info::supplementary_info, {keys::kDown, keys::kReturn});
  EXPECT_TRUE(run.showed(2, "SUPPLEMENTARY INFO - <Esc> to Main", 24));
  EXPECT_EQ(p.text(4, 3, 18), "Text of Lent out") << p.dump();
  EXPECT_EQ(p.text(25, 59, 72), "Instruct. menu");

  // A tip whose text is not there ends the screen at once, without a word.
  fs::remove(fs::path(p.folder) / "FILMS.V1");
  int beeps = p.terminal.beeps;
  EXPECT_FALSE(p.run(info::supplementary_info, {keys::kReturn}).script_ended);
  EXPECT_EQ(p.terminal.beeps, beeps);
}

TEST(SupplementaryInfo, ANewFileHasNoFacts) {
  TestProgram p;
  p.app.file.entry_file_name = "FILMS.V";
  store_testing::put_file(p, "FILMS.V0", " 0\r\n");
  p.app.info.facts = info::read_topic_list(p.app, "FILMS.V0");
  HeadlessRun run = p.run(info::supplementary_info, {"x"});
  EXPECT_FALSE(run.script_ended);
  // The longest line has 16 characters against 27 in the instruction message, so the text starts
  // at column 61 rather than 50; both end at column 76.
  const Lines message = {"The video file", "does not contain", "this feature.", "Press any key: "};
  for (std::size_t i = 0; i < message.size(); ++i)
    EXPECT_TRUE(run.showed(6 + static_cast<int>(i), message[i], 61)) << message[i];
}

}  // namespace
