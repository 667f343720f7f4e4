// The numbered-line editor on the entry form.

#include <gtest/gtest.h>

#include "entries/entry_form.h"
#include "entries/form_testing.h"
#include "entries/line_rules.h"
#include "platform/script_keyboard.h"

namespace {

using namespace entries_testing;

constexpr auto kWalkAll = screen::EditorStart::kWalkAllLines;
constexpr auto kNumbersOnly = screen::EditorStart::kLineNumbersOnly;
constexpr auto kFromLine2 = screen::EditorStart::kWalkFromLine2;

struct Editor : Form {
  explicit Editor(entries::FormMode mode = entries::FormMode::kAdd) : Form(mode) {
    entries::form_screen(t.app, mode);
  }
  std::string run(screen::EditorStart start, const std::string& typed) {
    t.keys(keys_of(typed));
    return screen::numbered_line_editor(t.app, start, 1, 22,
                                        entries::entry_form_lines(t.app, edited()));
  }
};

const std::string kAsk1 = "Enter the number of the line to change,";
const std::string kAsk2 = "<Esc> when OK, or <Ctrl>C to cancel: ";

TEST(LineEditor, FirstPassWalksTheLinesThenAsksForLineNumbers) {
  Editor e;
  EXPECT_THROW(e.run(kWalkAll, "Jaws" + R + "1975" + R + "Spielberg" + E), platform::ScriptEnded);
  EXPECT_EQ(e.field(1), "Jaws");
  EXPECT_EQ(e.field(2), "1975");
  EXPECT_EQ(e.field(3), "Spielberg");
  EXPECT_EQ(e.t.text(24, 20, 58), kAsk1);
  EXPECT_EQ(e.t.text(25, 20, 59), kAsk2 + "** ");
  EXPECT_EQ(e.t.app.screen.cursor_col, 57);
}

// After line 1 of a new entry only Ctrl-C is offered; later lines can end the pass with Esc.
TEST(LineEditor, EditingHelpLineAfterEachLine) {
  Editor e;
  EXPECT_THROW(e.run(kWalkAll, "Jaws" + R), platform::ScriptEnded);
  EXPECT_NE(e.t.row(24).find(" Press <Ctrl>C to cancel "), std::string::npos);
  EXPECT_THROW(e.run(kWalkAll, "Jaws" + R + "1975" + R), platform::ScriptEnded);
  EXPECT_NE(e.t.row(24).find("<ESC> when done, <Ctrl>C to cancel"), std::string::npos);
}

TEST(LineEditor, SecondPassAnswers) {
  Editor e;
  // 23 and 0 beep; "5" ended by Esc is taken; nothing ends the editor.
  std::string key = e.run(kNumbersOnly, "23" + R + "0" + R + "5" + E + "Hanks" + R + R);
  EXPECT_EQ(key, R);
  EXPECT_EQ(e.beeps(), 2);
  EXPECT_EQ(e.field(5), "Hanks");
  EXPECT_EQ(e.field(1), "");  // start kind 2 edits only what is asked for
  EXPECT_EQ(e.t.row(24).substr(0, 79), std::string(79, ' '));
  EXPECT_EQ(e.t.row(25), std::string(80, ' '));
  EXPECT_EQ(e.run(kNumbersOnly, E), E);
  EXPECT_EQ(e.run(kNumbersOnly, "x" + R + R), R);  // not a number: line 0
  EXPECT_EQ(e.beeps(), 3);
}

TEST(LineEditor, StartKindThreeNeverOffersLineOne) {
  Editor e;
  EXPECT_THROW(e.run(kFromLine2, ""), platform::ScriptEnded);
  EXPECT_EQ(e.t.text(3, 67, 70), "****");
  EXPECT_EQ(e.t.text(3, 19, 22), "    ");
  EXPECT_EQ(e.run(kFromLine2, "1975" + R + E + R), R);
  EXPECT_EQ(e.field(2), "1975");
  EXPECT_EQ(e.field(3), "");
}

TEST(LineEditor, CtrlCCancelsFromEveryKindOfLine) {
  struct Case {
    entries::FormMode mode;
    std::string typed;
  } cases[] = {
      {entries::FormMode::kAdd, "Jaws" + C},                                          // text field
      {entries::FormMode::kAdd, "Jaws" + R + "1975" + C},                             // the year
      {entries::FormMode::kAdd, "Jaws" + R + R + R + C},                              // pick list
      {entries::FormMode::kAdd, "Jaws" + R + R + R + R + R + R + R + R + R + R + C},  // Video
      {entries::FormMode::kSearch,
       R + "1950" + C + "1960" + C},  // range: the high value's key counts
      {entries::FormMode::kSearch, R + R + R + R + R + R + R + "2" + C},  // Rated range
      {entries::FormMode::kAdd,
       "J" + R + R + R + R + R + R + R + R + R + R + R + R + R + "desc" + C},
      {entries::FormMode::kAdd, "J" + R + "1975" + E + C},  // the line-number question
      {entries::FormMode::kAdd,
       std::string(1, 'J') + R + E + "3" + R + "Lean" + C},  // a line of the second pass
  };
  for (const Case& c : cases) {
    Editor e(c.mode);
    EXPECT_EQ(e.run(kWalkAll, c.typed), C) << c.typed;
    EXPECT_EQ(e.left, 0u);
    EXPECT_EQ(e.t.keyboard.pending(), 0u) << c.typed;
  }
  // The Last Seen date does not react to Ctrl-C.
  Editor e;
  EXPECT_THROW(e.run(kNumbersOnly, "12" + R + C), platform::ScriptEnded);
  EXPECT_EQ(e.t.text(9, 19, 26), "**/**/**");
}

}  // namespace
