#include "search/entry_view.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "entries/list_line.h"
#include "search/program.h"
#include "search/search_testing.h"
#include "store/file_check_testing.h"
#include "store/index_slots.h"
#include "store/record_layout.h"
#include "store/test_program.h"
#include "text/text.h"

using TestProgram = TestProgramOf<search::Program>;

namespace {

using search_testing::criteria;
using search_testing::Film;
using search_testing::Keys;
using search_testing::retyped;
using search_testing::Searching;
using search_testing::text_line;
using search_testing::operator+;
const std::string& R = keys::kReturn;
const std::string& Esc = keys::kEsc;

// Four films in one chain of the Title index, in entry order.
struct OneChain : Searching {
  OneChain() {
    for (const char* t : {"ALPHA A", "ALPHA B", "ALPHA C", "ALPHA D"})
      add({t, "1980", "", "", "", ""});
  }
};

const Keys kEveryEntry = criteria({});

TEST(EntryView, CommandsOfTheFirstMatch) {
  OneChain s;
  HeadlessRun run = s.search(kEveryEntry);
  EXPECT_TRUE(run.script_ended);
  s.p.expect_golden("search/entry_view_commands");
  // The Hot List flag is written back at once and the command line names the other way.
  run = s.search(kEveryEntry + Keys{"H"});
  EXPECT_EQ(
      store_testing::field_on_disk(store_testing::file_bytes(s.p, "FILMS.V"), 1, store::kHotList),
      "Y");
  EXPECT_EQ(s.p.text(1, 3, 12), " Hot List ");
  EXPECT_EQ(s.p.text(24, 53, 74), "Remove from (H)ot list");
  run = s.search(kEveryEntry + Keys{"H", "M"});
  EXPECT_EQ(
      store_testing::field_on_disk(store_testing::file_bytes(s.p, "FILMS.V"), 1, store::kHotList),
      "N");
  EXPECT_EQ(s.p.text(1, 3, 12), std::string(10, ' '));
  EXPECT_EQ(s.p.text(10, 70, 75), "Marked");
  EXPECT_EQ(s.p.app.entries.marks, std::vector<int>{1});
  store_testing::expect_sound(s.p);
}

// A file open read-only (another program writes it) shows its entries, but every key that
// would change one only beeps.
TEST(EntryView, AFileOpenReadOnlyTakesNoChange) {
  OneChain s;
  s.p.app.file.read_only = true;
  const std::string before = store_testing::file_bytes(s.p, "FILMS.V");
  const int beeps = s.p.terminal.beeps;
  HeadlessRun run = s.search(kEveryEntry + Keys{"E", "Z", "D", "D", "H", "F"});
  EXPECT_EQ(store_testing::file_bytes(s.p, "FILMS.V"), before);
  EXPECT_EQ(s.p.terminal.beeps - beeps, 5);
  EXPECT_NE(s.p.row(1).find("Entry 2 in FILMS.V"), std::string::npos) << s.p.dump();
}

// Deleting the shown entry and going on walks to the entry that followed it in the chain;
// entries deleted after they were found are passed over by Back and Forward.
TEST(EntryView, BackAndForwardPassOverDeletedEntries) {
  OneChain s;
  HeadlessRun run = s.search(
      kEveryEntry + Keys{"F", "D", "D", "F", "D", "D", "F", "B", "F", "B", "B", "F", "F", "M"});
  EXPECT_FALSE(run.script_ended);
  EXPECT_EQ(Searching::shown_entries(run), (std::vector<int>{1, 2, 3, 4, 1, 4, 1, 4}));
  EXPECT_EQ(s.found(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(s.p.app.search.found[1].line, entries::deleted_list_line());
  EXPECT_EQ(s.p.app.search.found[2].line, entries::deleted_list_line());
  EXPECT_TRUE(run.showed(24, "(B)ack, (F)orward, (C)hange search,", 17));
  EXPECT_TRUE(run.showed(24, "Entry not found. Choices: (B)ack,", 21));
  EXPECT_EQ(store_testing::disk_index(s.p, 1), (std::vector<int>{1, 4}));
  store_testing::expect_sound(s.p);
}

// Back from the first found item: a beep in the Entry view; after a deletion the cleared screen
// and the same commands again.
TEST(EntryView, BackOnTheFirstItem) {
  OneChain s;
  const int beeps = s.p.terminal.beeps;
  HeadlessRun run = s.search(kEveryEntry + Keys{"B"});
  EXPECT_EQ(s.p.terminal.beeps, beeps + 1);
  EXPECT_EQ(s.p.app.search.cursor, 1);
  run = s.search(kEveryEntry + Keys{"D", "D", "B", "F"});
  EXPECT_TRUE(run.script_ended);
  EXPECT_EQ(Searching::shown_entries(run), (std::vector<int>{1, 2}));
  store_testing::expect_sound(s.p);
}

// Esc while the walk runs: before any match the criteria come again without a beep; with a
// match the commands of the entry on view, and Forward goes on from where the walk stopped.
TEST(EntryView, EscWhileWalking) {
  OneChain s;
  int searching_frames = 0, esc_at = 0;
  s.p.terminal.on_show = [&](const platform::FakeTerminal& t) {
    if (screen_testing::text(t.last.frame(), 24, 25, 36) != "Searching in") return;
    if (++searching_frames == esc_at) s.p.keyboard.type_ahead(Esc);
  };
  esc_at = 1;
  const int beeps = s.p.terminal.beeps;
  HeadlessRun run = s.search(criteria({{13, text_line("NONE")}}) + Keys{keys::kCtrlC});
  EXPECT_FALSE(run.script_ended);
  EXPECT_EQ(s.p.terminal.beeps, beeps);
  EXPECT_EQ(s.p.app.search.walk.candidates, 0);
  EXPECT_EQ(s.end, search::SearchEnd::kSearchMenu);

  searching_frames = 0;
  esc_at = 2;
  // Time passes while the user looks at the match: going on shows the searching lines at once.
  s.p.clock.step_ms = 50;
  run = s.search(kEveryEntry + Keys{"F", "F", Esc});
  EXPECT_FALSE(run.script_ended);
  EXPECT_EQ(Searching::shown_entries(run), (std::vector<int>{1, 2}));
  EXPECT_EQ(s.found(), (std::vector<int>{1, 2}));
  EXPECT_TRUE(run.showed(25, "(L)ist view, (B)ack, (F)orward", 5));
}

// I shows the biographies through the call the shell fills in, and beeps while there is none.
// Afterwards the video file is opened again before the entry comes back; a file that cannot be
// opened, when the user gives it up, is given up and the search leaves for the main menu.
struct BiographiesSeen {
  static inline std::vector<std::string> titles;
  static inline TestProgram* failing_open = nullptr;  // its opens fail once the biographies ran
  static void show(search::Program& app, const store::RecordBuffer& r) {
    titles.push_back(text::trim_right(r.field[store::kTitle]));
    screen::clear_screen(app.screen);  // the viewer's own screen
    if (failing_open) failing_open->faults.fail_always(platform::FaultyFiles::kOpen, 2);
  }
};

TEST(EntryView, BiographiesThenTheFileOpenedAgain) {
  OneChain s;
  int beeps = s.p.terminal.beeps;
  s.search(kEveryEntry + Keys{"I"});
  EXPECT_EQ(s.p.terminal.beeps, beeps + 1);

  BiographiesSeen::titles.clear();
  s.p.app.upward.show_biographies = [&app = s.p.app](const store::RecordBuffer& r) {
    BiographiesSeen::show(app, r);
  };
  beeps = s.p.terminal.beeps;
  HeadlessRun run = s.search(kEveryEntry + Keys{"F", "I"});
  EXPECT_TRUE(run.script_ended);
  EXPECT_EQ(BiographiesSeen::titles, std::vector<std::string>{"ALPHA B"});
  EXPECT_EQ(s.p.terminal.beeps, beeps);
  EXPECT_EQ(Searching::entry_in_top_line(s.p.text(1, 1, 80)), 2) << s.p.dump();
  EXPECT_EQ(s.p.text(24, 5, 19), "(E)dit, (D)elet");
  EXPECT_TRUE(s.p.app.file.selected());
  EXPECT_GT(s.p.app.file.entry_handle, 4);
  // The walk goes on from the same place through the files opened again.
  run = s.search(kEveryEntry + Keys{"F", "I", "F"});
  EXPECT_EQ(Searching::entry_in_top_line(s.p.text(1, 1, 80)), 3);

  BiographiesSeen::failing_open = &s.p;
  run = s.search(kEveryEntry + Keys{"I", Esc});
  BiographiesSeen::failing_open = nullptr;
  s.p.faults.clear();
  EXPECT_FALSE(run.script_ended);
  EXPECT_TRUE(run.showed(1, "Error 2.  Unable to open FILMS.V.", 1));
  EXPECT_EQ(s.end, search::SearchEnd::kMainMenu);
  EXPECT_FALSE(s.p.app.file.selected());
  EXPECT_LE(s.p.app.file.entry_handle, 4);
}

// An entry that is no longer in use when a command would change it is left alone: E, D and H
// read it again first, find it deleted, beep and show no entry.
TEST(EntryView, AnEntryNoLongerInUseIsNeverChanged) {
  for (const char* key : {"E", "D", "H"}) {
    SCOPED_TRACE(key);
    OneChain s;
    std::string before;
    int beeps = 0;
    s.p.terminal.on_show = [&](const platform::FakeTerminal& t) {
      if (!before.empty() || screen_testing::text(t.last.frame(), 25, 5, 16) != "(L)ist view,")
        return;
      // Deleted behind the view's back, as by another copy of the program.
      store::RecordBuffer shown = s.p.app.current;
      store_testing::delete_entry(s.p.app, 1);
      s.p.app.current = shown;
      before = store_testing::file_bytes(s.p, "FILMS.V");
      beeps = t.beeps;
    };
    HeadlessRun run = s.search(kEveryEntry + Keys{key, "D", "Y"});
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(store_testing::file_bytes(s.p, "FILMS.V"), before);
    EXPECT_EQ(s.p.terminal.beeps, beeps + 3);  // the command, then D and Y at the after-delete
    EXPECT_TRUE(run.showed(24, "(B)ack, (F)orward, (C)hange search,", 17));
    store_testing::expect_sound(s.p);
  }
}

// The 501st match makes room by dropping the first 100 items and becomes item 401.
TEST(EntryView, The501stMatchDropsTheOldest100) {
  Searching s;
  char title[8];
  for (int n = 1; n <= 501; ++n) {
    std::snprintf(title, sizeof title, "T%04d", n);
    s.add({title, "", "", "", "", ""});
  }
  Keys k = kEveryEntry;
  for (int i = 0; i < 500; ++i) k.push_back("F");
  EXPECT_TRUE(s.search(k).script_ended);
  const search::State& st = s.p.app.search;
  ASSERT_EQ(st.found.size(), 401u);
  EXPECT_EQ(st.found.front().entry, 101);
  EXPECT_EQ(st.found.back().entry, 501);
  EXPECT_EQ(st.cursor, 401);
  EXPECT_EQ(st.first_line, 401);
  EXPECT_EQ(Searching::entry_in_top_line(s.p.row(1)), 501);
}

// An edited key field relinks the entry where linking it afresh puts it; the walk goes on
// from where it was and does not find it again at its new place.
TEST(EntryView, EditingAKeyFieldRelinksItAndTheWalkGoesOn) {
  const std::vector<Film> films = {
      {"The Abyss", "1989", "Cameron, James", "8", "Harris, Ed", ""},
      {"Aliens", "1986", "Cameron, James", "8", "Biehn, Michael", "Weaver, Sigourney"},
      {"True Lies", "1994", "Cameron, James", "1", "Schwarzenegger, A.", ""},
      {"Alien", "1979", "Scott, Ridley", "5", "Skerritt, Tom", "Weaver, Sigourney"},
  };
  Searching edited;
  for (const Film& f : films) edited.add(f);
  // ALIENS (1986) comes first among the Camerons; it becomes ALIENS 2 of 1990, after ABYSS.
  HeadlessRun run = edited.search(criteria({{3, text_line("CAMERON")}}) + Keys{"E", "1", R} +
                                  retyped("Aliens 2") + Keys{"2", R} + retyped("1990") +
                                  Keys{R, Esc, "F", "F", "F", "M"});
  EXPECT_FALSE(run.script_ended);
  EXPECT_TRUE(run.showed(24, "<Esc> No more changes, <Ctrl>C to cancel: ", 21));
  EXPECT_TRUE(run.showed(24, "Updating sort and search indexes.", 21));
  EXPECT_TRUE(run.showed(24, "(P)rint, (M)ark, (B)ack, (F)orward,", 21));
  EXPECT_EQ(edited.found(), (std::vector<int>{2, 1, 3}));
  EXPECT_NE(edited.p.app.search.found[0].line.find("Aliens 2"), std::string::npos);
  store_testing::expect_sound(edited.p);

  // The same films with the new values, the changed one linked last: every index holds them
  // in the same order.
  Searching fresh;
  for (const Film& f : {films[0], films[2], films[3]}) fresh.add(f);
  Film changed = films[1];
  changed.title = "Aliens 2";
  changed.year = "1990";
  fresh.add(changed);
  auto titles = [](const Searching& s, int index) {
    std::vector<std::string> t;
    for (int n : store_testing::disk_index(s.p, index))
      t.push_back(store_testing::field_on_disk(store_testing::file_bytes(s.p, "FILMS.V"), n,
                                               store::kTitle));
    return t;
  };
  for (int index = 1; index <= 6; ++index)
    EXPECT_EQ(titles(edited, index), titles(fresh, index)) << "index " << index;
}

// Ctrl-C in the editor or at the question after it throws the changes away.
TEST(EntryView, CtrlCThrowsTheChangesAway) {
  OneChain s;
  const std::string before = store_testing::file_bytes(s.p, "FILMS.V");
  HeadlessRun run = s.search(kEveryEntry + Keys{"E", "1", R} + retyped("BETA") +
                             Keys{R, keys::kCtrlC, "Z"} + retyped("2001") + Keys{keys::kCtrlC});
  EXPECT_TRUE(run.script_ended);
  EXPECT_EQ(store_testing::file_bytes(s.p, "FILMS.V"), before);
  EXPECT_EQ(s.p.text(3, 19, 25), "ALPHA A");
  EXPECT_EQ(s.p.text(3, 67, 70), "1980");
}

// A chain that comes back to an entry, links past the entry file or reaches a record that is
// no entry ends the walk with the damaged-record window, and the search goes back to the SEARCH
// menu as after any entry it could not read.
TEST(EntryView, ADamagedChainEndsTheWalk) {
  const std::pair<std::size_t, const char*> damage[] = {
      {store_testing::record_at(2) + store::next_link_at(1), "00001"},
      {store_testing::record_at(2) + store::next_link_at(1), "00900"},
      {store_testing::record_at(3), "X"},
  };
  for (const auto& [at, bytes] : damage) {
    SCOPED_TRACE(bytes);
    OneChain s;
    store_testing::patch_file(s.p, "FILMS.V", at, bytes);
    HeadlessRun run = s.search(kEveryEntry + Keys{"F", "F", Esc});
    EXPECT_FALSE(run.script_ended);
    EXPECT_TRUE(run.showed(1, "Error 99.  Unable to read FILMS.V.", 1));
    EXPECT_EQ(s.end, search::SearchEnd::kSearchMenu);
    EXPECT_EQ(s.found(), (std::vector<int>{1, 2}));
    EXPECT_EQ(Searching::shown_entries(run), (std::vector<int>{1, 2}));
  }
}

// A read error during the walk goes back to the SEARCH menu.
TEST(EntryView, AReadErrorGoesBackToTheSearchMenu) {
  OneChain s;
  s.p.faults.fail(platform::FaultyFiles::kRead, 1, 12);
  HeadlessRun run = s.search(kEveryEntry + Keys{Esc});
  EXPECT_FALSE(run.script_ended);
  EXPECT_TRUE(run.showed(1, "Error 12.  Unable to read FILMS.V.", 1));
  EXPECT_EQ(s.end, search::SearchEnd::kSearchMenu);
}

}  // namespace

namespace {

// What the Entry view's P handed to the single-entry print.
struct Printed {
  static inline std::vector<std::string> titles;
  static inline int list_field = 0;
  static void print(const store::RecordBuffer& entry, int list_field) {
    titles.push_back(text::trim_right(entry.field[store::kTitle]));
    Printed::list_field = list_field;
  }
};

// P prints the entry on view, also after an edit, and the commands come again; without the
// print there it beeps.
TEST(EntryView, PrintHandsTheEntryOnViewToTheSingleEntryPrint) {
  OneChain s;
  Printed::titles.clear();
  s.p.app.upward.print_entry = Printed::print;
  HeadlessRun run = s.search(kEveryEntry + Keys{"P", "F", "P", "M"});
  EXPECT_EQ(Printed::titles, (std::vector<std::string>{"ALPHA A", "ALPHA B"}));
  EXPECT_EQ(Printed::list_field, store::kTitle);
  EXPECT_EQ(s.p.terminal.beeps, 0);
  s.p.app.upward.print_entry = nullptr;
  run = s.search(kEveryEntry + Keys{"P"});
  EXPECT_EQ(s.p.terminal.beeps, 1);
}

}  // namespace
