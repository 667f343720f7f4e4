/*
 * Drives the free-form search by scripted keys, from the criteria screen to the list of entries
 * found, over a small catalogue of five films. The found lists show both which entries pass and
 * the order of the walk, so the two orders noted at the catalogue are what the expected numbers
 * are read from. Other cases check the drawn screen and the ways out that start no walk.
 */
#include "search/keyword_search.h"

#include <gtest/gtest.h>

#include "search/search_testing.h"

namespace {

using search_testing::criteria;
using search_testing::Film;
using search_testing::Keys;
using search_testing::Searching;
using search_testing::text_line;
using search_testing::typed;
using search_testing::operator+;
const std::string& R = keys::kReturn;
const std::string& Esc = keys::kEsc;
constexpr search::Kind kFreeForm = search::Kind::kFreeForm;

// Five films. In Title order: 5 DUCK SOUP, 4 JAWS, 3 SINGIN' IN THE RAIN, 2 SWING TIME,
// 1 TOP HAT; in Male lead order: 1 and 2 (ASTAIRE, by year), 3 KELLY, 5 MARX, 4 SCHEIDER.
struct Catalogue : Searching {
  explicit Catalogue(const std::array<int, 7>& index_on = store_testing::kAllIndexesOn)
      : Searching(index_on) {
    // The expected lists name the films by the order of these calls, starting at 1, so a new film
    // belongs at the end.
    add({"Top Hat",
         "1935",
         "Sandrich, Mark",
         "7",
         "Astaire, Fred",
         "Rogers, Ginger",
         {{store::kAwards, "2"}, {store::kFirstDescription + 3, "Irving Berlin songs"}}});
    add({"Swing Time", "1936", "Stevens, George", "7", "Astaire, Fred", "Rogers, Ginger"});
    add({"Singin' in the Rain",
         "1952",
         "Donen, Stanley",
         "7",
         "Kelly, Gene",
         "Reynolds, Debbie",
         {{store::kRated, "1"}}});
    add({"Jaws",
         "1975",
         "Spielberg, Steven",
         "9",
         "Scheider, Roy",
         "",
         {{store::kAwards, "1"}, {store::kRated, "2"}, {store::kHotList, "Y"}}});
    add({"Duck Soup",
         "1933",
         "McCarey, Leo",
         "2",
         "Marx, Groucho",
         "",
         {{store::kVideo, "Y"}, {store::kLastSeen, "01/02/93"}, {store::kHotList, "Y"}}});
  }
};

// The lines by their numbers, each typed and ended with Return, as criteria are given.
Keys free_form(const std::vector<std::pair<int, std::string>>& lines,
               const std::string& never = "N", const std::string& hot = "N") {
  // Turns each text into the keys that type it and end it with Return; the answers to the
  // never-seen and Hot List questions follow in that order.
  std::vector<std::pair<int, Keys>> typed_lines;
  for (const auto& [line, t] : lines) typed_lines.emplace_back(line, text_line(t));
  return criteria(typed_lines, never, hot);
}

TEST(FreeFormSearch, TheCriteriaScreen) {
  Catalogue s;
  HeadlessRun run = s.search(typed("astaire + rogers") + Keys{R, R} + typed("Kelly"), kFreeForm);
  EXPECT_TRUE(run.script_ended);
  s.p.expect_golden("search/free_form_screen");
}

TEST(FreeFormSearch, FindsInTitleOrderWhatTheLinesSelectAndDoNotReject) {
  // Each film's year has "19" in it, so in the Hot List case the filter alone narrows the result
  // to 5 and 4. For " yes" with the never-seen filter, Jaws and Duck Soup both have a YES flag,
  // but Duck Soup has a last-seen date and drops out. The cassette case works because that flag
  // stands right before the last-seen date in the entry text.
  const struct {
    const char* what;
    // In the first case Esc leaves the pass over the lines, Return at the line numbers ends the
    // editor, and the two N answer the filter questions.
    Keys keys;
    std::vector<int> found;
  } cases[] = {
      {"Select only, typed in the first pass",
       typed("astaire+rogers") + Keys{Esc, R, "N", "N"},
       {2, 1}},
      {"the help example, typed with its blanks", free_form({{1, "astaire + rogers"}}), {2, 1}},
      {"either line", free_form({{2, "kelly"}, {6, "marx"}}), {5, 3}},
      {"Reject only", free_form({{7, "astaire"}}), {5, 4, 3}},
      {"both", free_form({{1, "musical"}, {12, "kelly"}}), {2, 1}},
      {"a category, an award and a rating by their names",
       free_form({{1, "suspense+oscar+pg"}}),
       {4}},
      {"the nomination of a description line", free_form({{3, "nomination+berlin"}}), {1}},
      {"the cassette flag", free_form({{1, " yes 01/02/93"}}), {5}},
      {"the Hot List filter", free_form({{1, "19"}}, "N", "Y"), {5, 4}},
      {"the never-seen filter", free_form({{1, " yes"}}, "Y", "N"), {4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new catalogue for each case, so no lines, filters or found items carry over.
    Catalogue s;
    EXPECT_EQ(s.found_by(c.keys, kFreeForm), c.found);
    EXPECT_EQ(s.p.app.search.kind_tag, "KEYWORD");
  }
}

// With the Title index OFF the walk takes the first index that is ON.
TEST(FreeFormSearch, WithoutTheTitleIndexTheFirstIndexThatIsOn) {
  // The first two indexes are OFF, so the walk should take number 3, Male lead. "19" matches all
  // five films, which leaves the whole order of that index to be seen: 1, 2, 3, 5, 4.
  Catalogue s({0, 0, 1, 1, 1, 1, 1});
  EXPECT_EQ(s.found_by(free_form({{1, "19"}}), kFreeForm), (std::vector<int>{1, 2, 3, 5, 4}));
  EXPECT_EQ(s.p.app.search.walk.order, 3);
}

// Nothing but empty or blank lines, or Ctrl-C: back to the SEARCH menu, nothing searched.
TEST(FreeFormSearch, NoLinesOrCancelledSearchesNothing) {
  // The beep tells the two ways out apart: lines without content give one, a cancel gives none.
  // The cancelled cases type a word first, so that they cannot pass merely for being empty.
  const struct {
    const char* what;
    Keys keys;
    int beeps;
  } cases[] = {
      {"every line empty", Keys{Esc, R}, 1},
      {"lines of blanks", typed("   ") + Keys{R} + typed(" ") + Keys{Esc, R}, 1},
      {"Ctrl-C while typing", typed("astaire") + Keys{keys::kCtrlC}, 0},
      {"Ctrl-C at the line numbers", typed("astaire") + Keys{Esc, keys::kCtrlC}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Catalogue s;
    // The search has to come back by itself, before the keys run out.
    EXPECT_FALSE(s.search(c.keys, kFreeForm).script_ended);
    EXPECT_EQ(s.end, search::SearchEnd::kSearchMenu);
    EXPECT_EQ(s.p.terminal.beeps, c.beeps);
    // No candidate was looked at, so the walk never began.
    EXPECT_EQ(s.p.app.search.walk.candidates, 0);
  }
}

}  // namespace
