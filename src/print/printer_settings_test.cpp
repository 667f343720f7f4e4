/*
 * Exercises the printer settings as texts, as working values and as the bytes of the printer setup
 * file. The settings live as an array of texts, and apply derives the working values from them.
 * The tests check the defaults, then which texts are accepted, then save and load against the raw
 * file. The last two make file calls fail, to check that save asks again after Return and gives
 * back the error code after Esc.
 */
#include "print/printer_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/keys.h"
#include "print/program.h"
#include "store/test_program.h"

using TestProgram = TestProgramOf<print::Program>;

namespace print {
namespace {

// Setting n stands at index n, so index 0 stays empty and the array compares directly with
// Settings::text.
const std::array<std::string, 13> kDefaults = {"",  "66", "5", "5", "",  "M", "N",
                                               "N", "1",  "N", "N", "4", "9"};

// With FILMS.V as the open entry file, the setup file is FILMS.VPR in the same folder. Both
// helpers use binary mode, so line ends and the end mark are compared byte for byte.
struct SettingsFile : ::testing::Test {
  SettingsFile() { p.app.file.entry_file_name = "FILMS.V"; }
  std::string path() const { return p.folder + "/FILMS.VPR"; }
  // The stream is a temporary: it is flushed and closed when the statement ends, before a load can
  // read the file.
  void put(const std::string& bytes) const { std::ofstream(path(), std::ios::binary) << bytes; }
  std::string contents() const {
    std::ifstream in(path(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  TestProgram p;
};

TEST(PrinterSettings, DefaultsApplied) {
  TestProgram p;
  set_defaults(p.app);
  // set_defaults supplies the texts; the working values checked below need apply as well.
  apply(p.app);
  const Settings& s = p.app.print.settings;
  EXPECT_EQ(s.text, kDefaults);
  EXPECT_EQ(std::string(setting_label(1)), " 1. Lines per page (usually 6 lines per inch):");
  EXPECT_EQ(std::string(setting_label(4)), " 4. Printer init. code (\\ + ASCII # ... ):");
  EXPECT_EQ(std::string(setting_label(12)), "12. Number of lines between tops of top labels:");
  EXPECT_EQ(s.lines_per_page, 66);
  EXPECT_EQ(s.top_margin, 5);
  EXPECT_EQ(s.bottom_margin, 5);
  EXPECT_EQ(s.init_code, "");
  EXPECT_EQ(s.entries_per_page, 'M');
  EXPECT_EQ(s.pause_each_page, 'N');
  EXPECT_EQ(s.copies, 1);
  EXPECT_EQ(s.edge_label_spacing, 4);
  EXPECT_EQ(s.top_label_spacing, 9);
}

// Lines per page must be at least top margin + bottom margin + 1, whichever of the three is
// edited. With 10 lines and a bottom margin of 4, a top margin of 6 needs 11 lines and is refused,
// while 5 needs exactly 10 and passes.
TEST(PrinterSettings, AcceptedTexts) {
  struct Case {
    int lines, top, bottom;  // working values the text is checked against
    int n;
    const char* text;
    bool accepted;
  } cases[] = {
      {10, 5, 0, 3, "5", false},     {10, 5, 0, 3, "4", true},  // 5 + 5 + 1 > 10
      {10, 0, 4, 2, "6", false},     {10, 0, 4, 2, "5", true},
      {10, 5, 4, 1, "9", false},     {10, 5, 4, 1, "10", true},  // not below the margins
      {66, 5, 5, 1, "", false},      {66, 5, 5, 1, "9999", true},
      {66, 5, 5, 2, "0", false},     {66, 5, 5, 3, "0", false},
      {66, 5, 5, 2, "1", true},      {66, 5, 5, 8, "0", false},
      {66, 5, 5, 8, "1", true},      {66, 5, 5, 8, "9999", true},
      {66, 5, 5, 11, "1", false},    {66, 5, 5, 11, "2", true},
      {66, 5, 5, 12, "1", false},    {66, 5, 5, 12, "99", true},
      {66, 5, 5, 12, "X", false},    {66, 5, 5, 5, "M", true},
      {66, 5, 5, 5, "O", true},      {66, 5, 5, 5, "X", false},
      {66, 5, 5, 6, "Y", true},      {66, 5, 5, 7, "N", true},
      {66, 5, 5, 9, "X", false},     {66, 5, 5, 10, "", false},
      {66, 5, 5, 4, "", true},       {66, 5, 5, 4, "\\27\\69", true},
      {66, 5, 5, 4, "ABC", true},    {66, 5, 5, 4, "\\255", true},
      {66, 5, 5, 4, "\\256", false}, {66, 5, 5, 4, "\\1\\300", false},
  };
  for (const Case& c : cases) {
    Settings s;
    s.lines_per_page = c.lines;
    s.top_margin = c.top;
    s.bottom_margin = c.bottom;
    // The candidate is passed apart from the stored texts, so it can be judged before it replaces
    // anything.
    EXPECT_EQ(setting_accepted(s, c.n, c.text), c.accepted)
        << "setting " << c.n << " text '" << c.text << "'";
  }
}

TEST_F(SettingsFile, SaveWritesTwelveLinesAndTheEndMarkAndLoadReadsThemBack) {
  set_defaults(p.app);
  p.app.print.settings.text[4] = "\\27\\69";
  p.app.print.settings.text[8] = "3";
  ASSERT_EQ(save(p.app), 0);
  // Line n holds setting n, each line ends in CR LF, and byte 0x1A closes the file. The init code
  // is written as it was typed, with its backslashes, not as the bytes it stands for.
  EXPECT_EQ(contents(), "66\r\n5\r\n5\r\n\\27\\69\r\nM\r\nN\r\nN\r\n3\r\nN\r\nN\r\n4\r\n9\r\n\x1a");
  const auto saved = p.app.print.settings.text;

  // Wiping the settings first means that the values checked below can only have come from the
  // file.
  p.app.print.settings = Settings{};
  load(p.app);
  EXPECT_EQ(p.app.print.settings.text, saved);
  EXPECT_EQ(p.app.print.settings.copies, 3);
  EXPECT_EQ(p.app.print.settings.init_code, "\\27\\69");
  EXPECT_EQ(p.terminal.beeps, 0);
}

// The empty init code still takes a line of its own; without it every later setting would move up
// by one.
TEST_F(SettingsFile, CreationTextHasNoEndMark) {
  set_defaults(p.app);
  EXPECT_EQ(setup_file_text_at_creation(p.app),
            "66\r\n5\r\n5\r\n\r\nM\r\nN\r\nN\r\n1\r\nN\r\nN\r\n4\r\n9\r\n");
}

// Lines are matched to settings by position alone, so a short file leaves the later settings as
// they were before the load.
TEST_F(SettingsFile, LoadSetsOnlyTheLinesTheFileHolds) {
  struct Case {
    std::string bytes;
    std::array<std::string, 13> texts;  // starting from the defaults
  } cases[] = {
      // Eleven lines: setting 12 keeps its text.
      {"60\r\n3\r\n4\r\n\\15\r\nO\r\nY\r\nY\r\n2\r\nY\r\nY\r\n3\r\n",
       {"", "60", "3", "4", "\\15", "O", "Y", "Y", "2", "Y", "Y", "3", "9"}},
      // A last line without its line end still counts; the end mark ends the text.
      {"70\r\n2", {"", "70", "2", "5", "", "M", "N", "N", "1", "N", "N", "4", "9"}},
      {"70\r\n\x1a"
       "3\r\n",
       {"", "70", "5", "5", "", "M", "N", "N", "1", "N", "N", "4", "9"}},
      // Empty lines are empty settings; what follows the twelfth line is ignored.
      {"\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n12\r\nmore\r\n",
       {"", "", "", "", "", "", "", "", "", "", "", "", "12"}},
      {"", kDefaults},
      // A damaged file's overlong line is cut to what the setting can hold (it would run
      // over the setup screen and past the line input's limit).
      {"99999999999999999999999\r\n5\r\n5\r\n\\1\\2\\3\\4\\5\\6\\7\r\nMM\r\n",
       {"", "9999", "5", "5", "\\1\\2\\3\\4\\5", "M", "N", "N", "1", "N", "N", "4", "9"}},
  };
  // Each round overwrites the file and restores the default texts, so a text that a short file
  // leaves alone is a default and not a leftover of the case before.
  for (const Case& c : cases) {
    put(c.bytes);
    set_defaults(p.app);
    load(p.app);
    EXPECT_EQ(p.app.print.settings.text, c.texts) << c.bytes;
  }
  // The last case is still loaded here. Its 23 digits were cut to 9999 before being turned into a
  // number, so the working value matches the text.
  EXPECT_EQ(p.app.print.settings.lines_per_page, 9999);
}

// Without a file, load still derives the working values from the texts in memory: the 7 set here
// becomes the number of copies. It reports no error and creates no file.
TEST_F(SettingsFile, MissingFileKeepsTheTextsAndApplies) {
  set_defaults(p.app);
  p.app.print.settings.text[8] = "7";
  load(p.app);
  EXPECT_EQ(p.app.print.settings.copies, 7);
  EXPECT_EQ(p.app.print.settings.text[1], "66");
  EXPECT_EQ(p.terminal.beeps, 0);
  EXPECT_FALSE(std::filesystem::exists(path()));
}

// The create fails with 2 and a write with 255. Each Return asks for another try, so two of them
// carry save through to success, and row 1 still shows the later message.
TEST_F(SettingsFile, SaveRetriesAFailedCreateAndWrite) {
  set_defaults(p.app);
  p.faults.fail(platform::FaultyFiles::kOpen, 1, 2);
  p.faults.fail(platform::FaultyFiles::kWrite, 1, 255);
  p.keys({keys::kReturn, keys::kReturn});
  EXPECT_EQ(save(p.app), 0);
  EXPECT_EQ(p.shown_row(1).substr(0, 40), "Error 255.  Unable to write FILMS.VPR.  ");
  EXPECT_EQ(contents(), setup_file_text(p.app.print.settings, true));
}

// Esc at the error message makes save return the code of the call that failed, 255 for the write
// and 261 for the open.
TEST_F(SettingsFile, SaveGivesUpOnEscAndClosesTheFile) {
  set_defaults(p.app);
  p.faults.fail(platform::FaultyFiles::kWrite, 1, 255);
  p.keys({keys::kEsc});
  EXPECT_EQ(save(p.app), 255);
  // Giving up after a failed write must still close the file that was opened.
  EXPECT_EQ(p.faults.count(platform::FaultyFiles::kClose), 1);
  p.faults.fail(platform::FaultyFiles::kOpen, 1, 261);
  p.keys({keys::kEsc});
  EXPECT_EQ(save(p.app), 261);
  EXPECT_EQ(p.shown_row(1).substr(0, 38), "Error 261.  Unable to open FILMS.VPR. ");
}

}  // namespace
}  // namespace print
