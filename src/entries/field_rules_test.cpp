#include "entries/field_rules.h"

#include <gtest/gtest.h>

#include "entries/form_testing.h"
#include "platform/script_keyboard.h"

namespace {

using namespace entries_testing;

struct Case {
  int line;
  std::string typed;
  std::string stored;
  int beeps;
};

// What each line of an entry stores from the keys typed, and how often it refuses with a beep.
TEST(EntryFields, StoreOrRefuse) {
  const Case cases[] = {
      {1, "O'Hara" + R, "O'Hara", 0},
      {1, "A Fish" + R, "A Fish", 0},
      {1, "Mr. Smith" + R, "Mr. Smith", 0},
      {1, "2001" + R + "Jaws" + R, "Jaws", 0},  // a digit first: offered again, no beep
      {1, "A*" + R + "Alien" + R, "Alien", 0},  // "*" second: offered again
      {1, R + R + "Jaws" + E, "Jaws", 0},       // an empty title is not taken
      {3, R, "", 0},
      {3, "-x" + R + "Lean, David" + R, "Lean, David", 0},
      {2, "19x5" + R, "19x5", 0},
      {4, "a", "A", 0},     // item 10, Western
      {4, "c0!3", "3", 0},  // 12 and 0 are no items
      {4, R, "", 0},
      {7, "2", "2", 0},
      {7, "3" + R, "", 0},
      {8, "6", "6", 0},
      {8, "7a" + E, "", 0},
      {9, "6" + R + "0" + R + R, "", 2},
      {9, "x" + R + "5" + R, "5", 1},
      {10, "0" + R + "abc" + R + "-5" + R + "125" + R, "125", 3},
      {10, R, "", 0},
      {11, "y", "Y", 0},
      {11, "xN", "N", 1},
      {11, R, "", 0},
      {12, "123199" + R, "12/31/99", 0},
      {12, std::string("0230") + "010188" + E, "01/01/88",
       0},  // no February 30: the date starts again
      {12, std::string("13") + "1201" + B + "063088" + R, "06/30/88", 0},
      {12, std::string("0431") + "043088" + "x" + "043088" + R, "04/30/88",
       0},                        // another key: again
      {12, "ab" + C + R, "", 0},  // only digits, Return, Esc and Backspace count
      {13, "AB123" + R, "AB123", 0},
      {14, "A \"quoted\" line" + R, "A quoted line", 0},
  };
  for (const Case& c : cases) {
    Form f("A");
    f.edit(c.line, c.typed);
    SCOPED_TRACE("line " + std::to_string(c.line) + " typed " + c.typed);
    EXPECT_EQ(f.field(c.line), c.stored);
    EXPECT_EQ(f.beeps(), c.beeps);
    EXPECT_EQ(f.left, 0u);
  }
}

TEST(EntryFields, ValuesShownAtTheirPlaces) {
  Form f("A");
  f.edit(4, "a");
  EXPECT_EQ(f.t.text(4, 67, 78), "Western     ");
  f.edit(11, "y");
  EXPECT_EQ(f.t.text(8, 68, 70), "Yes");
  f.edit(11, "n");
  EXPECT_EQ(f.t.text(8, 68, 70), "No ");
  // Edited again and left empty: the form must not go on showing the answer it no longer holds.
  for (const std::string& key : {R, E, C}) {
    f.edit(11, "y");
    f.edit(11, key);
    EXPECT_EQ(f.field(11), "");
    EXPECT_EQ(f.t.text(8, 68, 70), "   ");
  }
  f.edit(12, "123199" + R);
  EXPECT_EQ(f.t.text(9, 19, 26), "12/31/99");
  EXPECT_EQ(f.t.app.working_date, "12/31/99");
  EXPECT_EQ(f.t.row(22), std::string(80, ' '));
  f.edit(12, R);
  EXPECT_EQ(f.t.text(9, 19, 38), std::string(20, ' '));
  EXPECT_EQ(f.t.app.working_date, "");
}

TEST(EntryFields, HintsWhileTyping) {
  struct Hint {
    const char* mode;
    int line;
    std::string hint;
  } hints[] = {
      {"A", 1, "Entry required"},
      {"S", 1, "Entry in fields 1 - 6 greatly decreases search time."},
      {"S", 2, "Entry in fields 1 - 6 greatly decreases search time."},
      {"A", 3, "Director:  last name first"},
      {"A", 9, "Rating is from 1 to 5 stars"},
      {"S", 10, "E.g., for running time less than 1-1/2 hrs. enter 0 to 90"},
      {"A", 11, "Enter (Y)es or (N)o"},
      {"A", 12, "Press <Return> or <Esc> to leave blank, '<--' to reenter"},
  };
  for (const Hint& h : hints) {
    Form f(h.mode);
    EXPECT_THROW(f.edit(h.line, ""), platform::ScriptEnded);
    EXPECT_NE(f.t.row(22).find(h.hint), std::string::npos) << h.line << "\n" << f.t.dump();
  }
  Form f("A");
  EXPECT_THROW(f.edit(12, "123199"), platform::ScriptEnded);
  EXPECT_NE(f.t.row(22).find("Press <Return> or <Esc> to continue, '<-- ' to change date"),
            std::string::npos);
}

// The choices sit under the form: the categories on two rows, never split between them.
TEST(PickList, ChoicesUnderTheForm) {
  Form f("A");
  EXPECT_THROW(f.edit(4, ""), platform::ScriptEnded);
  EXPECT_EQ(f.t.text(21, 1, 73),
            "(1) Adventure, (2) Comedy, (3) Drama, (4) Fantasy, (5) Horror, (6) Kids, ");
  EXPECT_EQ(f.t.text(22, 1, 61), "(7) Musical, (8) Sci-Fi, (9) Suspense, (A) Western, (B) Other");
  Form a("A");
  EXPECT_THROW(a.edit(7, ""), platform::ScriptEnded);
  EXPECT_EQ(a.t.text(22, 1, 25), "(1) Oscar, (2) Nomination");
  EXPECT_EQ(a.t.text(21, 1, 5), "     ");
  a.t.keys({"2"});
  entries::entry_line_edit(a.t.app, 7);
  EXPECT_EQ(a.t.text(7, 19, 28), "Nomination");
  for (int r = 21; r <= 25; ++r) EXPECT_EQ(a.t.text(r, 1, 79), std::string(79, ' ')) << r;
}

// Ctrl-C ends every kind of line; what was typed and passes the checks is kept.
TEST(EntryFields, CtrlCEndsTheLine) {
  const Case cases[] = {
      {1, "Jaws" + C, "Jaws", 0},
      {1, C, "", 0},
      {2, "19" + C, "19", 0},
      {4, C, "", 0},
      {8, C, "", 0},
      {9, "4" + C, "4", 0},
      {10, "95" + C, "95", 0},
      {11, C, "", 0},
      {13, "X1" + C, "X1", 0},
      {22, "last" + C, "last", 0},
  };
  for (const Case& c : cases) {
    Form f("A");
    f.t.app.current.field[c.line] = "old";
    std::string key = f.edit(c.line, c.typed);
    SCOPED_TRACE("line " + std::to_string(c.line));
    EXPECT_EQ(key, C);
    EXPECT_EQ(f.field(c.line), c.stored);
  }
  // A value that fails its check is refused as usual and the Ctrl-C is lost.
  Form f("A");
  EXPECT_EQ(f.edit(3, "9" + C + R), R);
  EXPECT_EQ(f.edit(9, "7" + C + "2" + R), R);
  EXPECT_EQ(f.beeps(), 1);
}

}  // namespace
