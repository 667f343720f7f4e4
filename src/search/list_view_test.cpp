#include "search/list_view.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "print/single_entry_print.h"
#include "search/program.h"
#include "search/search_testing.h"
#include "store/file_check_testing.h"
#include "store/test_program.h"
#include "text/text.h"

using TestProgram = TestProgramOf<search::Program>;

namespace {

using search_testing::criteria;
using search_testing::Keys;
using search_testing::Searching;
using search_testing::text_line;
using search_testing::operator+;
using search::Kind;
using search::View;
const std::string& R = keys::kReturn;
const std::string& Esc = keys::kEsc;

const Keys kEveryEntry = criteria({});
// The Title index from "A" to "ZZ" through the INDEX menu's stand-in.
const Keys kTitleIndex = {"1", Esc};

// Films "FILM 01", "FILM 02", ... (three digits from 100 films on) as entries 1, 2, ..., in
// Title order as in entry order.
struct Films : Searching {
  explicit Films(int n) {
    char title[16];
    for (int i = 1; i <= n; ++i) {
      std::snprintf(title, sizeof title, n < 100 ? "FILM %02d" : "FILM %03d", i);
      add({title, std::to_string(1900 + i), "", "", "", ""});
    }
  }
};

// What the List view shows: the first and last title on the page, the highlighted one.
struct Page {
  std::string first, last, highlighted;
  bool operator==(const Page&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Page& p) {
  return o << p.first << ".." << p.last << " [" << p.highlighted << "]";
}

std::string title_on(const TestProgram& p, int row) {
  return text::trim_right(p.text(row, 3, 39));
}

Page page(const TestProgram& p) {
  Page pg{title_on(p, 5), "", ""};
  const std::uint8_t highlight = screen::role_attribute(p.app.screen, screen::Role::kHighlight);
  for (int row = 5; row <= 22; ++row) {
    if (title_on(p, row).empty()) break;
    pg.last = title_on(p, row);
    if (p.attr(row, 3) == highlight) pg.highlighted = pg.last;
  }
  return pg;
}

bool sort_offered(const TestProgram& p) {
  return p.row(25).find("(S)ort rating, (P)rint screen") != std::string::npos;
}

// Paging through 40 films: the walk fills each new page with PgDn, the keys beep at the ends of
// the page and of the list.
TEST(ListView, PagingThroughFortyFilms) {
  Films s(40);
  HeadlessRun run = s.search(Kind::kIndex, View::kList, kTitleIndex);
  EXPECT_TRUE(run.script_ended);
  EXPECT_FALSE(sort_offered(s.p));
  s.p.expect_golden("search/list_view_first_page");

  struct Case {
    Keys keys;
    Page shown;
    int beeps;
  };
  const std::string &Dn = keys::kDown, &Up = keys::kUp, &PgDn = keys::kPgDn, &PgUp = keys::kPgUp,
                    &Home = keys::kHome, &End = keys::kEnd;
  const Case cases[] = {
      {{Dn, "2"}, {"FILM 01", "FILM 18", "FILM 03"}, 0},
      {{Up, "8", PgUp, Home}, {"FILM 01", "FILM 18", "FILM 01"}, 4},
      {{PgDn}, {"FILM 19", "FILM 36", "FILM 19"}, 0},
      {{PgDn, PgDn}, {"FILM 37", "FILM 40", "FILM 37"}, 0},
      {{PgDn, "3", Dn, Dn, Dn, Dn, PgDn, End}, {"FILM 37", "FILM 40", "FILM 40"}, 3},
      {{PgDn, PgDn, PgUp}, {"FILM 19", "FILM 36", "FILM 36"}, 0},
      {{PgDn, PgDn, "9", "9"}, {"FILM 01", "FILM 18", "FILM 18"}, 0},
      {{PgDn, PgDn, "9", Home}, {"FILM 01", "FILM 18", "FILM 01"}, 0},
      {{PgDn, PgDn, Home, "1"}, {"FILM 37", "FILM 40", "FILM 40"}, 0},
      {{End}, {"FILM 37", "FILM 40", "FILM 40"}, 0},
      {{"X", "Q"}, {"FILM 01", "FILM 18", "FILM 01"}, 2},
  };
  for (const Case& c : cases) {
    const int beeps = s.p.terminal.beeps;
    s.search(Kind::kIndex, View::kList, kTitleIndex + c.keys);
    SCOPED_TRACE(s.p.dump());
    EXPECT_EQ(page(s.p), c.shown);
    EXPECT_EQ(s.p.terminal.beeps - beeps, c.beeps);
  }
}

// The heading says how the search stands: once the walk has ended it is complete, and sorted
// after S.
TEST(ListView, TheHeadingSaysHowTheSearchStands) {
  Films s(3);
  auto heading = [&s] {
    const std::string t = text::trim_right(s.p.text(2, 17, 66));
    return t.substr(t.find_first_not_of(' '));
  };
  EXPECT_TRUE(s.search(Kind::kByFields, View::kList, kEveryEntry).script_ended);
  s.p.expect_golden("search/list_view_completed");
  EXPECT_EQ(heading(), "Search in Title order completed.");
  s.search(Kind::kByFields, View::kList, kEveryEntry + Keys{"S"});
  EXPECT_EQ(heading(), "Sorted by Star Rating");
}

// A walk continued by PgDn or End that finds nothing more leaves no empty page: the last page
// stands with its last line highlighted, and Return opens that entry.
TEST(ListView, NoEmptyPageAfterTheLastMatch) {
  for (const std::string& key : {keys::kPgDn, keys::kEnd}) {
    Films s(18);
    s.search(Kind::kIndex, View::kList, kTitleIndex + Keys{key});
    EXPECT_EQ(page(s.p), (Page{"FILM 01", "FILM 18", "FILM 18"})) << s.p.dump();
    EXPECT_TRUE(sort_offered(s.p));
    s.search(Kind::kIndex, View::kList, kTitleIndex + Keys{key, R});
    EXPECT_EQ(Searching::entry_in_top_line(s.p.row(1)), 18);
  }
}

// End keeps walking past the 501st match, which drops the first 100 items; the page that holds
// the last one is shown.
TEST(ListView, EndWalksOnPastThe501stMatch) {
  Films s(501);
  s.search(Kind::kByFields, View::kList, kEveryEntry + Keys{keys::kEnd});
  const search::State& st = s.p.app.search;
  ASSERT_EQ(st.found.size(), 401u);
  EXPECT_EQ(st.found.front().entry, 101);
  EXPECT_TRUE(st.complete);
  EXPECT_EQ(page(s.p), (Page{"FILM 497", "FILM 501", "FILM 501"})) << s.p.dump();
  s.search(Kind::kByFields, View::kList, kEveryEntry + Keys{keys::kEnd, keys::kPgUp});
  EXPECT_EQ(page(s.p), (Page{"FILM 479", "FILM 496", "FILM 496"})) << s.p.dump();
}

// Return opens the highlighted entry; L in the Entry view shows the page of the entry on view
// with its line highlighted, or walks on to fill a page that is not full.
TEST(ListView, SwitchingViewsKeepsTheCursor) {
  Films s(40);
  const Keys k = kEveryEntry + Keys{keys::kDown, keys::kDown, R};
  HeadlessRun run = s.search(Kind::kByFields, View::kList, k);
  EXPECT_EQ(Searching::entry_in_top_line(s.p.row(1)), 3);
  EXPECT_TRUE(run.showed(25, "(L)ist view, (B)ack, (F)orward", 5));
  s.search(Kind::kByFields, View::kList, k + Keys{"F", "F", "L"});
  EXPECT_EQ(page(s.p), (Page{"FILM 01", "FILM 18", "FILM 05"})) << s.p.dump();
  EXPECT_EQ(s.p.app.search.view, View::kList);
  s.search(Kind::kByFields, View::kEntry, kEveryEntry + Keys{"F", "F", "F", "L"});
  EXPECT_EQ(page(s.p), (Page{"FILM 01", "FILM 18", "FILM 01"})) << s.p.dump();
  EXPECT_EQ(s.p.app.search.found.size(), 18u);
  Keys to_20 = kEveryEntry;
  for (int i = 1; i < 20; ++i) to_20.push_back("F");
  s.search(Kind::kByFields, View::kEntry, to_20 + Keys{"L"});
  EXPECT_EQ(page(s.p), (Page{"FILM 19", "FILM 36", "FILM 19"})) << s.p.dump();
}

// Esc while the page is being filled: before any match the criteria again after two beeps;
// after one the walk is over and what was found is listed.
TEST(ListView, EscWhileWalking) {
  Films s(30);
  int searching_frames = 0, esc_at = 0;
  s.p.terminal.on_show = [&](const platform::FakeTerminal& t) {
    if (screen_testing::text(t.last.frame(), 24, 25, 36) != "Searching in") return;
    if (++searching_frames == esc_at) s.p.keyboard.type_ahead(Esc);
  };
  esc_at = 1;
  int beeps = s.p.terminal.beeps;
  HeadlessRun run = s.search(Kind::kByFields, View::kList, kEveryEntry + Keys{keys::kCtrlC});
  EXPECT_FALSE(run.script_ended);
  EXPECT_EQ(s.p.terminal.beeps - beeps, 2);
  EXPECT_EQ(s.end, search::SearchEnd::kSearchMenu);

  searching_frames = 0;
  esc_at = 3;
  s.p.clock.step_ms = 50;
  s.search(Kind::kByFields, View::kList, kEveryEntry);
  const search::State& st = s.p.app.search;
  EXPECT_TRUE(st.complete);
  EXPECT_EQ(page(s.p).first, "FILM 01");
  EXPECT_EQ(page(s.p).last, "FILM " + std::string(st.found.size() < 10 ? "0" : "") +
                                std::to_string(st.found.size()));
  EXPECT_LT(st.found.size(), 18u);
  EXPECT_TRUE(sort_offered(s.p));
}

// A found entry deleted from the Entry view lists as "**Deleted**" and cannot be opened; one
// deleted behind the view's back is not opened either.
TEST(ListView, ReturnOnAnEntryNoLongerInUseBeeps) {
  Films s(3);
  int beeps = s.p.terminal.beeps;
  s.search(Kind::kByFields, View::kEntry,
           kEveryEntry + Keys{"F", "D", "D", "F", "L", keys::kDown, R});
  EXPECT_EQ(s.p.terminal.beeps - beeps, 1);
  EXPECT_EQ(page(s.p), (Page{"FILM 01", "FILM 03", "**Deleted**"})) << s.p.dump();

  bool deleted = false;
  s.p.terminal.on_show = [&](const platform::FakeTerminal& t) {
    if (deleted || !s.p.app.search.complete ||
        screen_testing::text(t.last.frame(), 24, 1, 80).find("to view entry") == std::string::npos)
      return;
    // As by another copy of the program.
    store::RecordBuffer shown = s.p.app.current;
    store_testing::delete_entry(s.p.app, 1);
    s.p.app.current = shown;
    deleted = true;
  };
  beeps = s.p.terminal.beeps;
  s.search(Kind::kIndex, View::kList, kTitleIndex + Keys{R});  // FILM 01 and FILM 03
  ASSERT_TRUE(deleted);
  EXPECT_EQ(s.p.terminal.beeps - beeps, 1);
  EXPECT_EQ(page(s.p).highlighted, "FILM 01") << s.p.dump();
  store_testing::expect_sound(s.p);
}

// C changes the search, Esc leaves it; P prints the page and A all, a job each.
TEST(ListView, CommandsThatLeaveOrPrintTheList) {
  Films s(3);
  s.search(Kind::kIndex, View::kList, kTitleIndex + Keys{"C"});
  EXPECT_TRUE(s.p.app.search.found.empty());  // the INDEX menu asks again
  HeadlessRun run = s.search(Kind::kIndex, View::kList, kTitleIndex + Keys{Esc});
  EXPECT_FALSE(run.script_ended);
  EXPECT_EQ(s.end, search::SearchEnd::kMainMenu);
  const int beeps = s.p.terminal.beeps;
  s.search(Kind::kIndex, View::kList, kTitleIndex + Keys{"P", "A"});
  EXPECT_EQ(s.p.terminal.beeps - beeps, 0);
  EXPECT_EQ(s.p.printer.jobs, 2);
  const std::string& paper = s.p.printer.bytes();
  EXPECT_EQ(paper.find("  TITLE"), 0u) << paper;
  for (const char* film : {"FILM 01", "FILM 03"}) {
    const std::size_t first = paper.find(film);
    ASSERT_NE(first, std::string::npos) << film;
    EXPECT_NE(paper.find(film, first + 1), std::string::npos) << film << " printed once only";
  }
}

// The printer error window takes the whole screen; once it is given up with Esc, the page
// stands again with its commands, and after the Entry view's P so does the entry.
TEST(ListView, ThePageAndTheEntryStandAgainAfterThePrinterErrorWindow) {
  Films s(3);
  s.p.printer.refusals = 1;
  HeadlessRun run = s.search(Kind::kIndex, View::kList, kTitleIndex + Keys{"P", Esc});
  ASSERT_TRUE(run.showed(1, "The printer is not responding.", 1));
  EXPECT_EQ(page(s.p), (Page{"FILM 01", "FILM 03", "FILM 01"})) << s.p.dump();
  EXPECT_NE(s.p.row(25).find("(P)rint screen, Print (A)ll"), std::string::npos) << s.p.dump();

  s.p.app.upward.print_entry = [&app = s.p.app](const store::RecordBuffer& entry, int field) {
    print::single_entry_print(app, entry, field);
  };
  s.p.printer.refusals = 1;
  run = s.search(Kind::kIndex, View::kList, kTitleIndex + Keys{R, "P", Esc});
  ASSERT_TRUE(run.showed(1, "The printer is not responding.", 1));
  EXPECT_EQ(Searching::entry_in_top_line(s.p.row(1)), 1) << s.p.dump();
  EXPECT_EQ(s.p.text(3, 19, 25), "FILM 01") << s.p.dump();
  EXPECT_NE(s.p.row(24).find("(E)dit, (D)elete, (P)rint"), std::string::npos) << s.p.dump();
}

}  // namespace
