/*
 * Drives the line editor with a stub form and scripted answers, then checks which lines were
 * edited, what was shown and which key came back. The stub's edit callback supplies the key that
 * ends each line, while the answers to the line-number question go through the test keyboard. A
 * run therefore needs both scripts to agree with the path the editor takes.
 */
#include "screen/line_editor.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/keys.h"
#include "screen/screen_testing.h"

namespace {

using screen::EditorStart;

// A form whose lines end with the keys it is given, one after another (Return when they run
// out), keeping which lines were edited and the help line shown after each.
struct StubForm {
  screen_testing::TestConsole t;
  std::vector<std::string> ending_keys;
  std::vector<int> edited;
  std::vector<std::string> help_rows;

  screen::FormLines lines() {
    return {[this](int line) {
              edited.push_back(line);
              // When the walk reaches its second line, row 24 still holds the help written after
              // the first, so each call records the help of the line before it.
              if (edited.size() > 1) help_rows.push_back(t.text(24, 1, 80));
              // The line is already in edited, so the first call has size 1 and takes
              // ending_keys[0].
              return edited.size() <= ending_keys.size() ? ending_keys[edited.size() - 1]
                                                         : keys::kReturn;
            },
            [](int line) {
              return line == 1 ? screen::EditingHelp::kCancelOnly
                               : screen::EditingHelp::kDoneOrCancel;
            }};
  }
  std::string run(EditorStart start, const std::vector<std::string>& answers) {
    t.keys(answers);
    return screen::numbered_line_editor(t.console, start, 1, 3, lines());
  }
};

TEST(LineEditor, TheStartChoosesTheFirstPassAndTheFormItsRules) {
  struct {
    const char* what;
    EditorStart start;
    std::vector<std::string> ending_keys;
    std::vector<std::string> answers;  // to the line-number question
    std::vector<int> edited;
    int beeps;
  } cases[] = {
      {"every line, then a number",
       EditorStart::kWalkAllLines,
       {},
       {"2", keys::kReturn, keys::kReturn},
       {1, 2, 3, 2},
       0},
      {"Esc ends the first pass",
       EditorStart::kWalkAllLines,
       {keys::kReturn, keys::kEsc},
       {keys::kReturn},
       {1, 2},
       0},
      {"from line 2", EditorStart::kWalkFromLine2, {}, {keys::kReturn}, {2, 3}, 0},
      {"numbers only; those outside the range beep",
       EditorStart::kLineNumbersOnly,
       {},
       {"4", keys::kReturn, "0", keys::kReturn, "3", keys::kReturn, keys::kReturn},
       {3},
       2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StubForm f;
    f.ending_keys = c.ending_keys;
    EXPECT_EQ(f.run(c.start, c.answers), keys::kReturn);
    EXPECT_EQ(f.edited, c.edited);
    EXPECT_EQ(f.t.terminal.beeps, c.beeps);
    // Nothing may be left over: an unread key would mean the editor stopped before the script did.
    EXPECT_EQ(f.t.keyboard.pending(), 0u);
  }
  StubForm f;
  f.run(EditorStart::kWalkAllLines, {keys::kReturn});
  ASSERT_EQ(f.help_rows.size(), 2u);
  EXPECT_NE(f.help_rows[0].find(" Press <Ctrl>C to cancel "), std::string::npos);  // after line 1
  EXPECT_NE(f.help_rows[1].find("<ESC> when done, <Ctrl>C to cancel"), std::string::npos);
}

TEST(LineEditor, CtrlCFromALineOrTheQuestionCancels) {
  StubForm line;
  line.ending_keys = {keys::kReturn, keys::kCtrlC};
  EXPECT_EQ(line.run(EditorStart::kWalkAllLines, {}), keys::kCtrlC);
  EXPECT_EQ(line.edited, (std::vector<int>{1, 2}));

  // Ctrl-C at the first question ends the call before the form's edit callback has run.
  StubForm question;
  EXPECT_EQ(question.run(EditorStart::kLineNumbersOnly, {keys::kCtrlC}), keys::kCtrlC);
  EXPECT_TRUE(question.edited.empty());
}

}  // namespace
