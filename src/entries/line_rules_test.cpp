#include "entries/line_rules.h"

#include <gtest/gtest.h>

#include "entries/form_testing.h"
#include "platform/script_keyboard.h"
#include "store/record_layout.h"
#include "text/text.h"

namespace {

using namespace entries_testing;

struct Case {
  int line;
  std::string typed;
  std::string stored;
  int beeps;
};

// What each line of an entry stores from the keys typed, and how often it refuses with a beep.
// A refused value is offered again as it was typed.
TEST(EntryFields, StoreOrRefuse) {
  const Case cases[] = {
      {1, "O'Hara" + R, "O'Hara", 0},
      {1, "A Fish" + R, "A Fish", 0},
      {1, "Mr. Smith" + R, "Mr. Smith", 0},
      {1, "2001: A Space Odyssey" + R, "2001: A Space Odyssey", 0},
      {1, "M*A*S*H" + R, "M*A*S*H", 0},
      {1, "(500) Days of Summer" + R, "(500) Days of Summer", 0},
      {1, " Jaws" + R + B + B + B + B + B + "Jaws" + R, "Jaws", 0},  // a blank first
      {1, R + R + "Jaws" + E, "Jaws", 0},                            // an empty title is not taken
      {3, R, "", 0},
      {3, "-x" + R, "-x", 0},
      {3, " L" + R + B + B + "Lean, David" + R, "Lean, David", 0},
      {2, "1955" + R, "1955", 0},
      {2, "2999" + E, "2999", 0},
      {2, R, "", 0},
      {2, "19x5" + R + B + B + "55" + R, "1955", 0},  // offered again as typed
      {2, "54" + R + B + B + "1954" + R, "1954", 0},
      {2, "0999" + R + B + B + B + B + "3000" + R + B + B + B + B + R, "", 0},
      {4, "a", "A", 0},     // item 10, Western
      {4, "c0!3", "3", 0},  // 12 and 0 are no items
      {4, R, "", 0},
      {7, "2", "2", 0},
      {7, "3" + R, "", 0},
      {8, "6", "6", 0},
      {8, "7a" + E, "", 0},
      {9, "6" + R + B + "0" + R + B + R, "", 2},
      {9, "x" + R + B + "5" + R, "5", 1},
      {10, "0" + R + B + "abc" + R + B + B + B + "-5" + R + B + B + "125" + R, "125", 3},
      {10, R, "", 0},
      {10, "9x" + R + B + R, "9", 1},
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
    Form f(entries::FormMode::kAdd);
    f.edit(c.line, c.typed);
    SCOPED_TRACE("line " + std::to_string(c.line) + " typed " + c.typed);
    EXPECT_EQ(f.field(c.line), c.stored);
    EXPECT_EQ(f.beeps(), c.beeps);
    EXPECT_EQ(f.left, 0u);
  }
}

TEST(EntryFields, ValuesShownAtTheirPlaces) {
  Form f(entries::FormMode::kAdd);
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
    entries::FormMode mode;
    int line;
    std::string hint;
  } hints[] = {
      {entries::FormMode::kAdd, 1, "Entry required"},
      {entries::FormMode::kSearch, 1, "Entry in fields 1 - 6 greatly decreases search time."},
      {entries::FormMode::kSearch, 2, "Entry in fields 1 - 6 greatly decreases search time."},
      {entries::FormMode::kAdd, 3, "Director:  last name first"},
      {entries::FormMode::kAdd, 9, "Rating is from 1 to 5 stars"},
      {entries::FormMode::kSearch, 10, "E.g., for running time less than 1-1/2 hrs. enter 0 to 90"},
      {entries::FormMode::kAdd, 11, "Enter (Y)es or (N)o"},
      {entries::FormMode::kAdd, 12, "Press <Return> or <Esc> to leave blank, '<--' to reenter"},
  };
  for (const Hint& h : hints) {
    Form f(h.mode);
    EXPECT_THROW(f.edit(h.line, ""), platform::ScriptEnded);
    EXPECT_NE(f.t.row(22).find(h.hint), std::string::npos) << h.line << "\n" << f.t.dump();
  }
  Form f(entries::FormMode::kAdd);
  EXPECT_THROW(f.edit(12, "123199"), platform::ScriptEnded);
  EXPECT_NE(f.t.row(22).find("Press <Return> or <Esc> to continue, '<-- ' to change date"),
            std::string::npos);
}

// The choices sit under the form: the categories on two rows, never split between them.
TEST(PickList, ChoicesUnderTheForm) {
  Form f(entries::FormMode::kAdd);
  EXPECT_THROW(f.edit(4, ""), platform::ScriptEnded);
  EXPECT_EQ(f.t.text(21, 1, 73),
            "(1) Adventure, (2) Comedy, (3) Drama, (4) Fantasy, (5) Horror, (6) Kids, ");
  EXPECT_EQ(f.t.text(22, 1, 61), "(7) Musical, (8) Sci-Fi, (9) Suspense, (A) Western, (B) Other");
  Form a(entries::FormMode::kAdd);
  EXPECT_THROW(a.edit(7, ""), platform::ScriptEnded);
  EXPECT_EQ(a.t.text(22, 1, 25), "(1) Oscar, (2) Nomination");
  EXPECT_EQ(a.t.text(21, 1, 5), "     ");
  a.t.keys({"2"});
  entries::entry_line_edit(a.t.app, a.edited(), 7);
  EXPECT_EQ(a.t.text(7, 19, 28), "Nomination");
  for (int r = 21; r <= 25; ++r) EXPECT_EQ(a.t.text(r, 1, 79), std::string(79, ' ')) << r;
}

// Ctrl-C ends every kind of line; what was typed and passes the checks is kept.
TEST(EntryFields, CtrlCEndsTheLine) {
  const Case cases[] = {
      {1, "Jaws" + C, "Jaws", 0},
      {1, C, "", 0},
      {2, "1955" + C, "1955", 0},
      {4, C, "", 0},
      {8, C, "", 0},
      {9, "4" + C, "4", 0},
      {10, "95" + C, "95", 0},
      {11, C, "", 0},
      {13, "X1" + C, "X1", 0},
      {22, "last" + C, "last", 0},
  };
  for (const Case& c : cases) {
    Form f(entries::FormMode::kAdd);
    f.entry.field[c.line] = "old";
    std::string key = f.edit(c.line, c.typed);
    SCOPED_TRACE("line " + std::to_string(c.line));
    EXPECT_EQ(key, C);
    EXPECT_EQ(f.field(c.line), c.stored);
  }
  // A value that fails its check is refused as usual and the Ctrl-C is lost; a second Ctrl-C on
  // the value offered again cancels, storing nothing of it.
  Form f(entries::FormMode::kAdd);
  EXPECT_EQ(f.edit(3, " 9" + C + B + B + R), R);
  EXPECT_EQ(f.edit(9, "7" + C + B + "2" + R), R);
  EXPECT_EQ(f.beeps(), 1);
  const struct {
    int line;
    std::string held, refused;
  } held[] = {{1, "Jaws", " X"}, {2, "1975", "54"}, {9, "4", "7"}};
  for (const auto& h : held) {
    Form g(entries::FormMode::kCurrentEntry);
    g.entry.field[h.line] = h.held;
    std::string erase;
    for (std::size_t k = 0; k < h.held.size(); ++k) erase += B;
    EXPECT_EQ(g.edit(h.line, erase + h.refused + C + C), C) << h.line;
    EXPECT_EQ(g.field(h.line), h.held) << h.line;
  }
}

// A refused value says why on the hint row, and the field offers it again as typed, the
// cursor behind it.
TEST(EntryFields, ARefusedValueSaysWhy) {
  struct Refused {
    int line;
    std::string typed;
    std::string why;
  } refused[] = {
      {1, " Jaws", "A title cannot start with a blank"},
      {5, " Stewart", "A name cannot start with a blank"},
      {2, "54", "The year has four digits, from 1000 to 2999"},
      {2, "3001", "The year has four digits, from 1000 to 2999"},
      {9, "6", "The star rating is a number from 1 to 5"},
      {10, "0", "The running time is a number of minutes, at least 1"},
      {10, "9x", "The running time is a number of minutes, at least 1"},
  };
  for (const Refused& r : refused) {
    Form f(entries::FormMode::kAdd);
    EXPECT_THROW(f.edit(r.line, r.typed + R), platform::ScriptEnded);
    const app::FieldInfo& place = f.t.app.tables.fields[r.line];
    EXPECT_NE(f.t.row(22).find(r.why), std::string::npos) << r.line << "\n" << f.t.dump();
    const int length = static_cast<int>(r.typed.size());
    EXPECT_EQ(f.t.text(place.row, place.value_col, place.value_col + length - 1), r.typed);
    EXPECT_EQ(f.t.app.screen.cursor_col, place.value_col + length);
  }
  // A title typed in full after the refusal is taken, and the hint row cleared.
  Form f(entries::FormMode::kAdd);
  f.edit(1, " Jaws" + R + B + B + B + B + B + "Jaws" + R);
  EXPECT_EQ(f.field(1), "Jaws");
  EXPECT_EQ(f.t.row(22), std::string(80, ' '));
}

// A changed entry's name shown on its line is blanked whole when a shorter one is picked.
TEST(PickList, AShorterPickLeavesNothingOfTheNameShown) {
  Form f(entries::FormMode::kCurrentEntry);
  f.entry.field[4] = text::fit("1", store::field_length(4));  // Adventure
  f.t.keys({"4"});                                            // Fantasy
  entries::entry_line_edit(f.t.app, f.edited(), 4);
  EXPECT_EQ(text::trim_right(f.t.row(4)).substr(f.t.row(4).find("Fantasy")), "Fantasy")
      << f.t.dump();
}

// An entry on view being changed: each line starts from what the entry holds, and a
// line left as it was keeps it, even a value the form would not take today.
TEST(EntryFields, AChangedEntryStartsFromWhatItHolds) {
  struct Kept {
    int line;
    std::string held;
    std::vector<std::string> keys;
    std::string stored;
  } cases[] = {
      {1, "Alien", {R}, "Alien"},
      {1, "Alien", {E}, "Alien"},
      {1, "Alien", {"s", R}, "Aliens"},
      {1, "Alien", {keys::kHome, keys::kDel, "E", R}, "Elien"},
      {1, "Alien", {B, B, B, B, B, R, "J", R}, "J"},  // emptied, the title is asked again
      {2, "54", {R}, "54"},                           // stored otherwise: kept
      {2, "1979", {B, B, "8", "0", R}, "1980"},
      {3, "Scott, Ridley", {E}, "Scott, Ridley"},
      {4, "8", {R}, "8"},
      {4, "8", {B, R}, ""},
      {4, "8", {"3"}, "3"},
      {7, "1", {E}, "1"},
      {8, "6", {R}, "6"},
      {9, "5", {R}, "5"},
      {10, "117", {B, "8", R}, "118"},
      {11, "Y", {R}, "Y"},
      {11, "Y", {E}, "Y"},
      {11, "Y", {B, R}, ""},
      {11, "Y", {"n"}, "N"},
      {12, "05/01/91", {R}, "05/01/91"},
      {12, "05/01/91", {B, R}, ""},
      {12, "05/01/91", {"x", "1", "2", "3", "1", "9", "9", R}, "12/31/99"},
      {13, "V-12", {E}, "V-12"},
      {14, "A detective afraid of heights.", {R}, "A detective afraid of heights."},
      {22, "The end", {keys::kEnd, B, B, B, "t", "o", "o", R}, "The too"},
  };
  for (const Kept& c : cases) {
    Form f(entries::FormMode::kCurrentEntry);
    f.entry.field[c.line] = text::fit(c.held, store::field_length(c.line));
    f.t.keys(c.keys);
    SCOPED_TRACE("line " + std::to_string(c.line) + " holding " + c.held);
    ASSERT_NO_THROW(entries::entry_line_edit(f.t.app, f.edited(), c.line)) << f.t.dump();
    EXPECT_EQ(text::trim_right(f.field(c.line)), c.stored);
    EXPECT_EQ(f.t.keyboard.pending(), 0u);
  }
}

}  // namespace
