#include "search/star_search.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "entries/list_line.h"
#include "search/found_list.h"
#include "search/search_testing.h"
#include "search/walk.h"
#include "text/text.h"

namespace {

using search_testing::Film;
using search_testing::Keys;
using search_testing::Searching;
using search_testing::text_line;
using search_testing::typed;
using search_testing::operator+;
const std::string& R = keys::kReturn;
const std::string& Esc = keys::kEsc;
const std::string& CtrlC = keys::kCtrlC;
constexpr search::Kind kStar = search::Kind::kStar;

// An actor who is the lead of three films (1, 2, 4), named in the description of a fourth (3)
// and the director of a fifth (7); in a sixth (6) only his last name stands.
struct Catalogue : Searching {
  explicit Catalogue(const std::array<int, 7>& index_on = store_testing::kAllIndexesOn)
      : Searching(index_on) {
    add({"Top Hat", "1935", "Sandrich, Mark", "7", "Astaire, Fred", "Rogers, Ginger"});
    add({"Swing Time", "1936", "Stevens, George", "7", "Astaire, Fred", "Rogers, Ginger"});
    add({"That's Entertainment",
         "1974",
         "Haley, Jack",
         "7",
         "",
         "",
         {{store::kFirstDescription + 2, "Hosts: Fred Astaire and Gene Kelly"}}});
    add({"Funny Face", "1957", "Donen, Stanley", "7", "Astaire, Fred", "Hepburn, Audrey"});
    add({"Roman Holiday", "1953", "Wyler, William", "3", "Peck, Gregory", "Hepburn, Audrey"});
    add({"The Band Wagon",
         "1953",
         "Minnelli, Vincente",
         "7",
         "Buchanan, Jack",
         "Charisse, Cyd",
         {{store::kFirstDescription, "Astaire sings"}}});
    add({"Astaire at Home", "1980", "Astaire, Fred", "", "", ""});
  }
};

// The name and the sex in the window's first pass, then the two filter questions.
Keys star(const std::string& name, const std::string& sex) {
  return text_line(name) + text_line(sex) + Keys{R, "N", "N"};
}

TEST(StarSearch, TheWindowOverTheSearchMenu) {
  Catalogue s;
  EXPECT_TRUE(s.search(typed("astaire, f"), kStar).script_ended);
  s.p.expect_golden("search/star_search_window");
}

// The lead's index first, in its order; then, asked for, every entry in entry-number order,
// those found as lead passed over. The second pass keeps the lead's list layout.
TEST(StarSearch, TheLeadsIndexThenEveryEntryWithTheName) {
  Catalogue s;
  HeadlessRun run =
      s.search(star("astaire, fred", "m") + Keys{"F", "F", "F", "Y", "F", "F", "M"}, kStar);
  EXPECT_FALSE(run.script_ended) << s.p.dump();
  EXPECT_EQ(s.found(), (std::vector<int>{1, 2, 4, 3, 7}));
  EXPECT_EQ(Searching::shown_entries(run), (std::vector<int>{1, 2, 4, 3, 7}));
  EXPECT_TRUE(run.showed(
      24, "Male lead checked.  Continue scanning for additional references? (Y/N): ", 5));
  const search::State& st = s.p.app.search;
  EXPECT_EQ(st.kind_tag, "STARMM");
  EXPECT_EQ(st.walk.order, 0);
  EXPECT_EQ(search::layout_field(s.p.app.tables, st), store::kMaleLead);
  EXPECT_EQ(entries::column_heading_line(search::layout_field(s.p.app.tables, st)).substr(0, 9),
            "MALE LEAD");
  for (const search::FoundItem& item : st.found)
    EXPECT_EQ(item.line.size(), 76u);  // the lead's layout, not the Title layout of 66
  EXPECT_EQ(st.found[3].line.substr(0, 17 + 20),
            std::string(17, ' ') + text::fit("That's Entertainment", 20));
}

TEST(StarSearch, TheSecondPassRefused) {
  Catalogue s;
  HeadlessRun run = s.search(star("hepburn", "f") + Keys{"F", "F", "N", "M"}, kStar);
  EXPECT_FALSE(run.script_ended) << s.p.dump();
  EXPECT_EQ(s.found(), (std::vector<int>{5, 4}));  // Female lead order: by year
  EXPECT_TRUE(run.showed(24, "Female lead checked.  Continue scanning", 5));
  EXPECT_TRUE(run.showed(24, "Entry not found. Choices: (B)ack,", 21));
  EXPECT_EQ(s.p.app.search.kind_tag, "");
}

// A name that no lead has: the second pass is still offered and finds the name elsewhere.
TEST(StarSearch, AnActorFoundOnlyInADescription) {
  Catalogue s;
  HeadlessRun run = s.search(star("kelly, gene", "m") + Keys{"Y", "F", "M"}, kStar);
  EXPECT_FALSE(run.script_ended) << s.p.dump();
  EXPECT_EQ(s.found(), (std::vector<int>{3}));
}

// A lead nobody is, asked for after a search that listed films: the second pass is offered on
// the List view's empty page, not over the window and the films listed before.
TEST(StarSearch, AFirstPassThatFindsNothingAsksOnAnEmptyList) {
  Catalogue s;
  // The help lines that follow the question leave nothing of it.
  s.search(kStar, search::View::kList, star("astaire, fred", "m") + Keys{"N"});
  EXPECT_EQ(s.p.text(24, 1, 5) + s.p.text(24, 76, 79), std::string(9, ' ')) << s.p.dump();
  HeadlessRun run =
      s.search(kStar, search::View::kList,
               star("astaire, fred", "m") + Keys{"N", "C"} + star("kelly, gene", "m"));
  EXPECT_TRUE(run.script_ended);
  EXPECT_TRUE(s.p.app.search.found.empty());
  s.p.expect_golden("search/star_search_empty_first_pass");
}

// A name found nowhere, in either pass or in the first alone: the question says nothing was found
// under a heading that no longer says the search goes on.
TEST(StarSearch, NothingFoundInTheSecondPassEndsItsHeading) {
  for (search::View view : {search::View::kEntry, search::View::kList}) {
    for (const char* second : {"Y", "N"}) {
      Catalogue s;
      s.search(kStar, view, star("nobody, at all", "m") + Keys{second});
      EXPECT_EQ(s.p.text(24, 21, 51), "Entry not found. Do you wish to") << s.p.dump();
      const std::string heading = *second == 'Y' ? " Search in Entry order completed. "
                                                 : " Search in Male lead order completed. ";
      EXPECT_NE(s.p.row(2).find(heading), std::string::npos) << s.p.dump();
    }
  }
}

// With the lead's index OFF the whole search looks for the name anywhere, in the order of the
// first index that is ON, and no second pass is offered.
TEST(StarSearch, WithTheLeadsIndexOffTheNameAnywhere) {
  Catalogue s({0, 1, 1, 0, 1, 1, 1});
  HeadlessRun run = s.search(star("astaire", "m") + Keys{"F", "F", "F", "F", "F", "F", "M"}, kStar);
  EXPECT_FALSE(run.script_ended) << s.p.dump();
  EXPECT_EQ(s.p.app.search.kind_tag, "STARMM");
  // ASTAIRE AT HOME, BAND WAGON, FUNNY FACE, SWING TIME, THAT'S ENTERTAINMENT, TOP HAT.
  EXPECT_EQ(s.found(), (std::vector<int>{7, 6, 4, 2, 3, 1}));
  EXPECT_FALSE(run.showed(24, "Continue scanning", 0));
}

// The name and the sex are typed in capitals; Return on an empty line and a sex other than M
// or F beep and are typed again.
TEST(StarSearch, TheNameAndTheSexAreRequired) {
  Catalogue s;
  HeadlessRun run = s.search(Keys{R} + text_line("peck") + Keys{R} + text_line("x") +
                                 text_line("m") + Keys{"2", R} + text_line("x") + text_line("M") +
                                 Keys{R, "N", "N", "F", "N", "M"},
                             kStar);
  EXPECT_FALSE(run.script_ended) << s.p.dump();
  EXPECT_EQ(s.p.terminal.beeps, 4 + 1 + 1);  // the refusals, the second pass, the end
  EXPECT_EQ(s.found(), (std::vector<int>{5}));
  EXPECT_EQ(s.p.app.search.criteria.text[store::kMaleLead], "PECK");
}

// The name becomes the lead criterion as typed, and the Select line with its first two commas
// made "+" (blanks kept: the first name is looked for after a blank).
TEST(StarSearch, TheNameAsCriteria) {
  const struct {
    const char* name;
    const char* select;
  } cases[] = {
      {"astaire", "ASTAIRE"},
      {"astaire, fred", "ASTAIRE+ FRED"},
      {"a,b,c,d", "A+B+C,D"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Catalogue s;
    s.p.run([](search::Program& app) { search::start_star_search(app); }, star(c.name, "f"));
    const search::State& st = s.p.app.search;
    std::string lead = c.name;
    text::upper_case(lead);
    EXPECT_EQ(st.criteria.text[store::kFemaleLead], lead);
    EXPECT_EQ(st.keywords.lines[1], c.select);
    EXPECT_EQ(st.kind_tag, "STARF");
    EXPECT_EQ(st.walk.order, 4);
  }
}

// Ctrl-C, or leaving a line empty with Esc, puts back the screen under the window.
TEST(StarSearch, CancellingPutsTheScreenBack) {
  const struct {
    const char* what;
    Keys keys;
    int beeps;
  } cases[] = {
      {"Ctrl-C on the name", Keys{CtrlC}, 0},
      {"Ctrl-C at the line numbers", text_line("peck") + text_line("m") + Keys{CtrlC}, 0},
      {"no sex", text_line("peck") + Keys{Esc, R}, 1},
      {"no name", Keys{Esc, R}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Catalogue s;
    screen::Screen& screen = s.p.app.screen;
    for (int row = 1; row <= 25; ++row)
      screen::coloured_write(screen, std::string(80, static_cast<char>('A' + row)), 0, row, 1,
                             static_cast<std::uint8_t>(row));
    const std::array<std::uint8_t, screen::kPageBytes> before = [&] {
      std::array<std::uint8_t, screen::kPageBytes> b{};
      std::copy_n(screen.memory.begin(), screen::kPageBytes, b.begin());
      return b;
    }();
    EXPECT_FALSE(s.search(c.keys, kStar).script_ended);
    EXPECT_EQ(s.end, search::SearchEnd::kSearchMenu);
    EXPECT_EQ(s.p.terminal.beeps, c.beeps);
    for (int row = 8; row <= 20; ++row)
      for (int col = 7; col <= 74; ++col) {
        const std::size_t at = screen::Screen::offset(0, row, col);
        ASSERT_EQ(screen.memory[at], before[at]) << row << "," << col;
        ASSERT_EQ(screen.memory[at + 1], before[at + 1]) << row << "," << col;
      }
  }
}

// Entries found by the first pass are not found again by the second, also when the found list
// has dropped them to make room.
TEST(StarSearch, TheSecondPassFindsNoLeadAgainWhenTheListDroppedIt) {
  Searching s;
  char title[8];
  for (int n = 1; n <= 502; ++n) {
    std::snprintf(title, sizeof title, "T%04d", n);
    s.add({title, "", "", "", "Astaire, Fred", ""});
  }
  const int elsewhere = s.add({"Hosts", "", "Astaire, Fred", "", "Kelly, Gene", ""});
  s.p.run([](search::Program& app) { search::start_star_search(app); }, star("astaire", "m"));
  int matches = 0;
  s.p.run(
      [&](search::Program& app) {
        while (search::walk_on(app).end == search::WalkEnd::kMatch) ++matches;
      },
      Keys{"Y"});
  EXPECT_EQ(matches, 503);
  // The chain holds the equal leads the one linked later first: 502 down to 1, of which the
  // first 100 found (502 down to 403) were dropped.
  const search::State& st = s.p.app.search;
  ASSERT_EQ(st.found.size(), 403u);
  EXPECT_EQ(st.found.front().entry, 402);
  EXPECT_EQ(st.found[st.found.size() - 2].entry, 1);
  EXPECT_EQ(st.found.back().entry, elsewhere);
}

}  // namespace
