#include "search/number_search.h"

#include <gtest/gtest.h>

#include "search/search_testing.h"
#include "store/file_check_testing.h"
#include "text/text.h"

namespace {

using search_testing::Keys;
using search_testing::Searching;
using search_testing::text_line;
using search_testing::operator+;
using search::Kind;
using search::View;
const std::string& Esc = keys::kEsc;

// Entries 1..5, entry 4 deleted.
struct Numbered : Searching {
  Numbered() {
    for (const char* t : {"ECHO", "DELTA", "CHARLIE", "BRAVO", "ALPHA"})
      add({t, "", "", "", "", ""});
    store_testing::delete_entry(p.app, 4);
  }
};

// Numbers outside 1..5 beep; the entry of a number opens the found list, and Forward goes on
// in entry-number order past the deleted entry.
TEST(NumberSearch, OpensTheEntryAndWalksOnByNumber) {
  Numbered s;
  const int beeps = s.p.terminal.beeps;
  HeadlessRun run = s.search(Kind::kByNumber, View::kEntry, Keys{"0", keys::kReturn});
  EXPECT_TRUE(run.showed(20, "Entries are numbered from 1 to 5.", 5));
  EXPECT_TRUE(run.showed(21, "Type the entry number or <Esc> to cancel:", 5));
  run = s.search(Kind::kByNumber, View::kEntry,
                 text_line("0") + text_line("6") + text_line("3") + Keys{"F", "F"});
  EXPECT_EQ(s.p.terminal.beeps - beeps, 4);  // 0 twice, 6, and the end of the walk
  EXPECT_EQ(Searching::shown_entries(run), (std::vector<int>{3, 5}));
  EXPECT_TRUE(run.showed(24, "Searching in Entry order.", 25));
  EXPECT_TRUE(run.showed(24, "Entry not found. Choices: (B)ack,", 21));

  // In the List view: the Title layout, from the entry on.
  s.search(Kind::kByNumber, View::kList, text_line("2"));
  EXPECT_EQ(s.found(), (std::vector<int>{2, 3, 5}));
  EXPECT_EQ(s.p.text(4, 3, 7), "TITLE");
  EXPECT_EQ(s.p.text(5, 3, 7), "DELTA");
}

// The number of a deleted entry asks whether to type another; Esc goes back to the SEARCH menu.
TEST(NumberSearch, ADeletedEntryOrEsc) {
  Numbered s;
  HeadlessRun run = s.search(Kind::kByNumber, View::kEntry, text_line("4"));
  EXPECT_TRUE(run.script_ended);
  EXPECT_EQ(s.p.row(24), std::string(20, ' ') + text::fit("Entry not found. Do you wish to", 60));
  EXPECT_EQ(s.p.row(25), std::string(20, ' ') + text::fit("reenter search criteria? (Y/N): ", 60));
  run = s.search(Kind::kByNumber, View::kEntry, text_line("4") + Keys{"N"});
  EXPECT_FALSE(run.script_ended);
  EXPECT_EQ(s.end, search::SearchEnd::kMainMenu);
  run = s.search(Kind::kByNumber, View::kList, text_line("4") + Keys{"Y", "1", Esc});
  EXPECT_FALSE(run.script_ended);
  EXPECT_EQ(s.end, search::SearchEnd::kSearchMenu);
  EXPECT_EQ(s.p.text(21, 3, 55), std::string(53, ' '));
  EXPECT_TRUE(s.found().empty());
}

}  // namespace
