/*
 * Runs the prompts and the line input on a test console and checks the returned key or text, the
 * cells, colours, cursor and beeps. The keys are queued before the call, since the call itself
 * reads them until one ends it. Tables hold the cases that differ only in data; behaviour that
 * needs its own setup has its own test. Cells are read from the screen memory, except where a
 * prompt has already been cleared and only the last frame of the terminal still has it.
 */
#include "screen/prompts.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "screen/keyboard_input.h"
#include "screen/screen_testing.h"

namespace {

constexpr int kRow = 5;
constexpr int kCol = 10;

// One run of line_input on an empty field. The expected field is max_length + 1 cells long,
// because the ending key decides what becomes of the cell behind it.
struct LineCase {
  const char* name;
  int max_length;
  bool upper;
  std::vector<std::string> keys;
  std::string text;  // after the input
  std::string ending_key;
  std::string field;  // the field's cells and the one behind it
  int beeps;
};

// The fill character shows as * and the X is a marker behind the field. Return and Esc blank the
// fill and the marker: A in a field of 3 is followed by 3 - 1 + 1 = 3 blanks. Ctrl-C leaves both,
// so those cases show the field as the editing left it. In the beeping case Tab and code 0x82 are
// refused, the latter because all_characters is off, which makes 2 beeps.
const LineCase kLineCases[] = {
    {"full field refuses silently",
     2,
     false,
     {"1", "2", "3", keys::kReturn},
     "12",
     keys::kReturn,
     "12 ",
     0},
    {"quote and extended keys are dropped",
     3,
     false,
     {"\"", keys::kLeft, keys::f(10), "A", keys::kReturn},
     "A",
     keys::kReturn,
     "A   ",
     0},
    {"control and high characters beep",
     3,
     false,
     {keys::kTab, "\x82", "A", keys::kEsc},
     "A",
     keys::kEsc,
     "A   ",
     2},
    {"backspace on one character starts afresh",
     4,
     false,
     {"A", keys::kBackspace, keys::kCtrlC},
     "",
     keys::kCtrlC,
     "****X",
     0},
    {"backspace on two characters takes one off",
     4,
     false,
     {"A", "B", keys::kBackspace, keys::kCtrlC},
     "A",
     keys::kCtrlC,
     "A***X",
     0},
    {"return blanks the rest and the cell behind",
     4,
     false,
     {"A", "B", keys::kReturn},
     "AB",
     keys::kReturn,
     "AB   ",
     0},
    {"ctrl-c keeps the text and the fill",
     4,
     false,
     {"A", "B", keys::kCtrlC},
     "AB",
     keys::kCtrlC,
     "AB**X",
     0},
    {"upper-case choice", 3, true, {"a", "b", "c", keys::kReturn}, "ABC", keys::kReturn, "ABC ", 0},
    {"lower case kept without it",
     3,
     false,
     {"a", "b", "c", keys::kReturn},
     "abc",
     keys::kReturn,
     "abc ",
     0},
};

// Adds nothing to the base; the suite needs a class to tie the cases to.
class LineInputTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineInputTest, EditsTheField) {
  const LineCase& c = GetParam();
  screen_testing::TestConsole p;
  // A direct write does not move the cursor; the X shows whether the input touches the cell behind
  // the field.
  screen::direct_write(p.console.screen, "X", 0, kRow, kCol + c.max_length);
  p.keys(c.keys);
  // in.start_col is left at its default 1, so finding kCol in it later proves that it was taken
  // from the cursor.
  screen::locate(p.console.screen, kRow, kCol);
  screen::LineInput in;
  in.row = kRow;
  in.max_length = c.max_length;
  in.upper = c.upper;
  screen::line_input(p.console, in);
  EXPECT_EQ(in.text, c.text);
  EXPECT_EQ(in.ending_key, c.ending_key);
  EXPECT_EQ(in.start_col, kCol);
  EXPECT_EQ(p.text(kRow, kCol, kCol + c.max_length), c.field) << p.dump();
  EXPECT_EQ(p.terminal.beeps, c.beeps);
  EXPECT_FALSE(p.console.input.line_input);
}

// Test names may hold only letters, digits and underscores, so "upper-case choice" becomes
// upper_case_choice. Two cases whose names differ only in punctuation would clash.
INSTANTIATE_TEST_SUITE_P(Cases, LineInputTest, ::testing::ValuesIn(kLineCases),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           for (char& ch : n)
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

// Ends with Ctrl-C because Return would repaint the field and move the cursor. After A and B the
// index is 2, and Backspace takes it to 1, column 11.
TEST(LineInput, BackspaceLeavesTheCursorOnTheFreedPlace) {
  screen_testing::TestConsole p;
  p.keys({"A", "B", keys::kBackspace, keys::kCtrlC});
  screen::locate(p.console.screen, kRow, kCol);
  screen::LineInput in;
  in.row = kRow;
  in.max_length = 4;
  screen::line_input(p.console, in);
  EXPECT_EQ(p.console.screen.cursor_col, kCol + 1);
}

// Start mode 2 draws nothing at the start, so the test itself writes the field and puts the cursor
// behind AB. Return then leaves 4 - 3 + 1 = 2 blanks.
TEST(LineInput, ContinuesTheTextItIsGiven) {
  screen_testing::TestConsole p;
  screen::locate(p.console.screen, kRow, kCol);
  screen::print(p.console.screen, "AB**");
  screen::locate(p.console.screen, kRow, kCol + 2);
  p.keys({"C", keys::kReturn});
  // Filled by position, so a change in the order of LineInput's members changes what these values
  // mean.
  screen::LineInput in{kRow, kCol, 4, false, "AB", "", 2};
  screen::line_input(p.console, in);
  EXPECT_EQ(in.text, "ABC");
  EXPECT_EQ(p.text(kRow, kCol, kCol + 4), "ABC  ");
}

// An edit that starts from a text: it is shown with the free places filled, the cursor behind
// it, and the keys of any line editor move and delete inside it.
TEST(LineInput, EditsTheTextItStartsFrom) {
  struct Case {
    const char* what;
    std::vector<std::string> keys;
    std::string text;
    std::string field;  // the field's cells and the one behind it, before the ending key
    int cursor;         // its column in the field, from 0
    int beeps = 0;
  };
  const std::string L = keys::kLeft, Rt = keys::kRight, H = keys::kHome, E = keys::kEnd,
                    D = keys::kDel, B = keys::kBackspace;
  // The field has 8 places. In the full-field case S, ! and ? bring ALIEN to 8 characters, so #
  // and the later X are dropped without a beep. In the case that starts afresh, Home and four
  // Deletes leave N, Right steps behind it, and Backspace on a single character redraws the empty
  // field. Code 0x82 is one byte in the text but reads back from the screen as é in UTF-8.
  const Case cases[] = {
      {"shown as it is", {}, "ALIEN", "ALIEN***X", 5},
      {"typed on at the end", {"S"}, "ALIENS", "ALIENS**X", 6},
      {"backspace at the end", {B, B}, "ALI", "ALI*****X", 3},
      {"home and delete", {H, D}, "LIEN", "LIEN****X", 0},
      {"typed in the middle", {L, L, "X"}, "ALIXEN", "ALIXEN**X", 4},
      {"backspace in the middle", {L, L, B}, "ALEN", "ALEN****X", 2},
      {"backspace at the start does nothing", {H, B}, "ALIEN", "ALIEN***X", 0},
      {"delete at the end does nothing", {D}, "ALIEN", "ALIEN***X", 5},
      {"left and right stop at the ends", {H, L, E, Rt, Rt}, "ALIEN", "ALIEN***X", 5},
      {"a full field takes no more", {"S", "!", "?", "#", H, "X"}, "ALIENS!?", "ALIENS!?X", 0},
      {"backspace over the last character starts afresh",
       {H, D, D, D, D, Rt, B},
       "",
       "********X",
       0},
      {"accented letters, and a foreign character beeps",
       {"\x82", keys::kForeignCharacter},
       "ALIEN\x82",
       "ALIENé**X",
       6,
       1},
  };
  for (const Case& c : cases) {
    screen_testing::TestConsole p;
    screen::direct_write(p.console.screen, "X", 0, kRow, kCol + 8);
    p.keys(c.keys);
    // Ctrl-C ends the edit without repainting, so the fill, the X and the cursor can still be
    // checked.
    p.keys({keys::kCtrlC});
    screen::LineInput in;
    in.row = kRow;
    // Set by hand here, since line_input_on_text places the field from it instead of from the
    // cursor.
    in.start_col = kCol;
    in.max_length = 8;
    in.text = "ALIEN";
    in.all_characters = true;
    screen::line_input_on_text(p.console, in);
    EXPECT_EQ(in.text, c.text) << c.what;
    EXPECT_EQ(p.text(kRow, kCol, kCol + 8), c.field) << c.what;
    EXPECT_EQ(p.console.screen.cursor_col, kCol + c.cursor) << c.what;
    EXPECT_EQ(p.terminal.beeps, c.beeps) << c.what;
  }
}

// The first read passes over F10 to reach x, the second passes over the next F10 to reach F9,
// which is returned like an ordinary key.
TEST(KeyReader, SwallowsF10AndUpperCasesLetters) {
  screen_testing::TestConsole p;
  p.keys({keys::f(10), "x", keys::f(10), keys::f(9), "7"});
  EXPECT_EQ(screen::read_key(p.console), "X");
  EXPECT_EQ(screen::read_key(p.console), keys::f(9));
  EXPECT_EQ(screen::read_key(p.console), "7");
}

// The q and the Return are refused with a beep each; the y is accepted and echoed as Y in column
// 15.
TEST(YesNo, TakesEitherCaseAndShowsTheCapital) {
  screen_testing::TestConsole p;
  screen::locate(p.console.screen, 10, 1);
  p.keys({"q", keys::kReturn, "y"});
  EXPECT_EQ(screen::yes_no(p.console, "Go on"), 'Y');
  EXPECT_EQ(p.text(10, 1, 15), "Go on? (Y/N): Y");
  EXPECT_EQ(p.terminal.beeps, 2);
}

struct PromptCase {
  int kind;
  int row, col;  // where the text starts, the cursor being at (10, 5)
  const char* text;
  int role_shown;  // 0: the colour current before (role 4 here)
  int role_after;
};

// Kind 5 is absent because it clears the screen before returning, which leaves no text to compare.
// Kinds 1 and 7 expect row 11, one line end below the cursor's row 10.
const PromptCase kPromptCases[] = {
    {1, 11, 1, "Press <Return> to continue, any other key to cancel: ", 1, 6},
    {2, 10, 5, "Press <Return> to continue, <Esc> to cancel: ", 1, 1},
    {3, 10, 5, "Press <Return> to continue: ", 0, 4},
    {4, 23, 21, "Press <Return> to continue, <Esc> to cancel: ", 1, 1},
    {6, 14, 27, "Press any key to continue: ", 1, 6},
    {7, 11, 3, "Press <Return> to continue, any other key to cancel: ", 1, 6},
};

TEST(PressKeyPrompt, PlacesColoursAndReturnsTheKey) {
  for (const PromptCase& c : kPromptCases) {
    SCOPED_TRACE(c.kind);
    screen_testing::TestConsole p;
    screen::Screen& s = p.console.screen;
    // Role 4 is neither the prompt nor the ordinary role, so kind 3, which sets no colour, can be
    // told from the others.
    screen::set_colour_role(s, screen::Role::kValue);
    screen::locate(s, 10, 5);
    p.keys({"q"});
    EXPECT_EQ(screen::press_key_prompt(p.console, c.kind), "Q");
    std::string t = c.text;
    EXPECT_EQ(p.text(c.row, c.col, c.col + int(t.size()) - 1), t) << p.dump();
    EXPECT_EQ(p.attr(c.row, c.col), screen_testing::role(c.role_shown ? c.role_shown : 4));
    EXPECT_EQ(s.attribute(), screen_testing::role(c.role_after));
    EXPECT_FALSE(s.cursor_visible);
  }
}

// By the time the call returns the screen memory is blank, so the prompt is looked for in the
// frame shown last, at two bytes a cell.
TEST(PressKeyPrompt, KindFiveClearsTheScreenAfterTheKey) {
  screen_testing::TestConsole p;
  p.keys({keys::kReturn});
  EXPECT_EQ(screen::press_key_prompt(p.console, 5), keys::kReturn);
  EXPECT_EQ(p.terminal.last.cells[(24 * 80 + 20) * 2], 'P');  // shown at row 25, column 21
  EXPECT_EQ(p.row(25), std::string(80, ' '));
}

// The key still pending shows that the call returned before reading the keyboard.
TEST(PressKeyPrompt, UnknownKindReadsNoKey) {
  screen_testing::TestConsole p;
  p.keys({"A"});
  EXPECT_EQ(screen::press_key_prompt(p.console, 8), "");
  EXPECT_EQ(p.keyboard.pending(), 1u);
}

TEST(ClearRows, PromptRowsLeaveTheLastCellOfRow24) {
  screen_testing::TestConsole p;
  screen::Screen& s = p.console.screen;
  // Row 23 is filled too, to show that nothing above the cursor's row is blanked.
  for (int r = 23; r <= 25; ++r) screen::coloured_write(s, std::string(80, 'X'), 0, r, 1, 0);
  screen::locate(s, 24, 1);
  screen::clear_rows(p.console, 2);
  EXPECT_EQ(p.row(23), std::string(80, 'X'));
  EXPECT_EQ(p.row(24), std::string(79, ' ') + "X");
  EXPECT_EQ(p.row(25), std::string(80, ' '));
  EXPECT_EQ(p.attr(25, 80), screen_testing::role(6));
  EXPECT_EQ(s.cursor_row, 24);
}

TEST(EditingHelpLine, CentredInThePromptColour) {
  screen_testing::TestConsole p;
  screen::editing_help_line(p.console, screen::EditingHelp::kDoneOrCancel);
  // 34 characters: (80 - 34) / 2 + 1 = 24.
  EXPECT_EQ(p.text(24, 24, 57), "<ESC> when done, <Ctrl>C to cancel");
  EXPECT_EQ(p.attr(24, 24), screen_testing::role(1));
  EXPECT_EQ(p.console.screen.attribute(), screen_testing::role(6));
  // The shorter one after it leaves nothing of it; the cursor stays where it was.
  screen::locate(p.console.screen, 10, 7);
  // The second text has 23 characters and starts at column 30; the blanks on both sides show that
  // the longer line was cleared first.
  screen::editing_help_line(p.console, screen::EditingHelp::kCancelOnly);
  EXPECT_EQ(p.text(24, 1, 79),
            std::string(29, ' ') + "Press <Ctrl>C to cancel" + std::string(27, ' '));
  // Row and column in one number: 1007 is row 10, column 7.
  EXPECT_EQ(p.console.screen.cursor_row * 100 + p.console.screen.cursor_col, 1007);
}

}  // namespace
