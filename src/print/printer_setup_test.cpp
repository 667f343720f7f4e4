/*
 * Drives the whole printer setup screen with scripted keys and checks the screen, the settings in
 * memory, the bytes sent to the printer and the setup file. The keys must follow the order in
 * which the screen asks: the first pass over the lines, the line-number question, the printer
 * message if there is one, then the save question. The closing test repeats a save under file
 * faults.
 */
#include "print/printer_setup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/keys.h"
#include "print/printer_settings.h"
#include "print/program.h"
#include "store/fault_sweep_testing.h"
#include "store/store_testing.h"
#include "store/test_program.h"

using TestProgram = TestProgramOf<print::Program>;

namespace print {
namespace {

const std::string& kRet = keys::kReturn;
const std::string& kEsc = keys::kEsc;
const std::string& kBack = keys::kBackspace;

struct SetupScreen : ::testing::Test {
  SetupScreen() {
    p.app.file.entry_file_name = "FILMS.V";
    set_defaults(p.app);
    // A non-empty init code lets the tests tell from the printer's bytes whether it was sent.
    p.app.print.settings.text[4] = "\\69";
    apply(p.app);
  }
  std::string file() const {
    std::ifstream in(p.folder + "/FILMS.VPR", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  bool file_exists() const { return std::filesystem::exists(p.folder + "/FILMS.VPR"); }
  std::uint8_t role(int r) const { return screen_testing::role(r, p.app.screen.colour_flag); }
  TestProgram p;
};

TEST_F(SetupScreen, ShowsTheSettingsAndLeavesUnchangedWithoutAQuestion) {
  p.keys({kEsc, kRet});  // Esc on line 1, nothing at the line-number question
  EXPECT_EQ(printer_setup_screen(p.app), SetupEnd::kAccepted) << p.dump();
  EXPECT_EQ(p.text(2, 34, 46), "PRINTER SETUP");
  EXPECT_EQ(p.text(2, 4, 13), "06-15-1992");
  EXPECT_EQ(p.text(2, 70, 74), "10:30");
  EXPECT_EQ(p.text(1, 1, 1), "╔");
  EXPECT_EQ(p.text(18, 80, 80), "╝");
  EXPECT_EQ(p.text(3, 1, 3), "╠══");
  EXPECT_EQ(p.text(5, 7, 52), " 1. Lines per page (usually 6 lines per inch):");
  EXPECT_EQ(p.text(16, 7, 53), "12. Number of lines between tops of top labels:");
  EXPECT_EQ(p.text(5, 67, 69), "66 ");
  EXPECT_EQ(p.text(8, 67, 69), "\\69");
  // Labels are drawn in the frame's colour role and texts in the value role.
  EXPECT_EQ(p.attr(5, 7), role(11));
  EXPECT_EQ(p.attr(5, 67), role(4));
  EXPECT_EQ(p.text(21, 1, 80), std::string(80, ' ')) << "no save question";
  EXPECT_EQ(p.text(24, 1, 79), std::string(79, ' '));
  EXPECT_EQ(p.text(25, 1, 80), std::string(80, ' '));
  // The piece \69 goes out as an escape byte followed by byte 69, the letter E.
  EXPECT_EQ(p.printer.bytes(),
            "\x1b"
            "E")
      << "the init code is sent all the same";
  EXPECT_FALSE(file_exists());
}

// Twelve Returns keep the twelve lines as they are; the thirteenth answers the line-number
// question with nothing, which ends the editing.
TEST_F(SetupScreen, FirstPassWalksEveryLineKeepingTheTexts) {
  for (int n = 1; n <= 12; ++n) p.keys({kRet});
  p.keys({kRet});
  EXPECT_EQ(printer_setup_screen(p.app), SetupEnd::kAccepted);
  EXPECT_EQ(p.app.print.settings.text[1], "66");
  EXPECT_EQ(p.app.print.settings.text[12], "9");
  EXPECT_FALSE(file_exists());
}

// Esc leaves the first pass. 13 lies above the last line and 0 below the first, so each beeps once
// and the question stays open until the empty Return.
TEST_F(SetupScreen, LineNumberQuestionBeepsOutsideTheLines) {
  p.keys({kEsc, "1", "3", kRet, "0", kRet, kRet});
  EXPECT_EQ(printer_setup_screen(p.app), SetupEnd::kAccepted);
  EXPECT_EQ(p.terminal.beeps, 2);
}

// After Esc, 8 and Return open the copies line, Backspace removes the default 1, and 3 with Return
// is accepted. The next Return leaves the editor and y answers the save question. Other tests here
// reuse this sequence.
TEST_F(SetupScreen, ChangedSettingIsSavedOnYes) {
  p.keys({kEsc, "8", kRet, kBack, "3", kRet, kRet, "y"});
  EXPECT_EQ(printer_setup_screen(p.app), SetupEnd::kAccepted) << p.dump();
  EXPECT_EQ(p.text(21, 27, 54), "Save printer setup? (Y/N): Y");
  EXPECT_EQ(p.app.print.settings.copies, 3);
  EXPECT_EQ(file(), "66\r\n5\r\n5\r\n\\69\r\nM\r\nN\r\nN\r\n3\r\nN\r\nN\r\n4\r\n9\r\n\x1a");
}

TEST_F(SetupScreen, ChangedSettingStaysInMemoryOnNo) {
  p.keys({kEsc, "8", kRet, kBack, "3", kRet, kRet, "N"});
  EXPECT_EQ(printer_setup_screen(p.app), SetupEnd::kAccepted);
  EXPECT_EQ(p.app.print.settings.copies, 3);
  EXPECT_FALSE(file_exists());
}

// Ctrl-C comes at the line-number question, after the 3 was accepted. The working value already
// holds it, although the screen returns before its own apply.
TEST_F(SetupScreen, CtrlCAfterChangingCopiesKeepsThemWithoutSendingOrSaving) {
  p.keys({kEsc, "8", kRet, kBack, "3", kRet, keys::kCtrlC});
  EXPECT_EQ(printer_setup_screen(p.app), SetupEnd::kCancelled);
  EXPECT_EQ(p.app.print.settings.copies, 3);
  EXPECT_EQ(p.printer.bytes(), "");
  EXPECT_FALSE(file_exists());

  // Opened again, 3 is part of what it starts from: no question unless something changes.
  p.keys({kEsc, kRet});
  EXPECT_EQ(printer_setup_screen(p.app), SetupEnd::kAccepted);
  EXPECT_EQ(p.text(12, 67, 68), "3 ");
  EXPECT_EQ(p.text(21, 1, 80), std::string(80, ' '));
  EXPECT_FALSE(file_exists());
}

// The 2 is never confirmed with Return, yet it counts: the line checks and stores its text before
// it looks at which key ended it. 2 + 5 + 1 fits in 66 lines, so the text is accepted.
TEST_F(SetupScreen, CtrlCOnTheFirstPassCancels) {
  p.keys({kRet, kBack, "2", keys::kCtrlC});  // line 1 kept, top margin 2 typed on line 2
  EXPECT_EQ(printer_setup_screen(p.app), SetupEnd::kCancelled);
  EXPECT_EQ(p.app.print.settings.top_margin, 2);
  EXPECT_EQ(p.printer.bytes(), "");
}

// The final Esc answers the printer message. The init code is sent before the save question, so
// giving up there skips the question even though the copies changed.
TEST_F(SetupScreen, PrinterGivenUpCancelsWithoutTheSaveQuestion) {
  p.printer.refusals = 1;
  p.keys({kEsc, "8", kRet, kBack, "3", kRet, kRet, kEsc});
  EXPECT_EQ(printer_setup_screen(p.app), SetupEnd::kCancelled);
  EXPECT_EQ(p.shown_row(1).substr(0, 50), "The printer is not responding.  Please turn it on.");
  EXPECT_EQ(p.app.print.settings.copies, 3);
  EXPECT_FALSE(file_exists());
}

// Saving the setup writes the video file's printer setup file: every open, read, write and close
// of it fails in turn, and the program is killed before each write (see fault_sweep_testing.h).
TEST(SetupSave, EveryCallOfSavingTheSetup) {
  store_testing::SweptOperation<TestProgram> op;
  op.prepare = [](TestProgram& p) {
    store_testing::create_video_file(p, "FILMS", store_testing::kAllIndexesOn, "A:");
    ASSERT_NE(store_testing::add_entry(p.app, {"BRAZIL", "1985", "GILLIAM, TERRY", "3", "", ""}),
              0);
    // The key script relies on the defaults: its single Backspace must empty a copies text of one
    // character.
    set_defaults(p.app);
    apply(p.app);
  };
  // The copies have to change and the answer has to be y, otherwise the screen would end without
  // reaching save.
  op.operate = [](TestProgram& p) {
    p.run([](print::Program& app) { printer_setup_screen(app); },
          {kEsc, "8", kRet, kBack, "3", kRet, kRet, "y"});
  };
  EXPECT_GT(store_testing::sweep_faults(op), 3);
}

}  // namespace
}  // namespace print
