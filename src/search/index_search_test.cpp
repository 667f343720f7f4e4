#include "search/index_search.h"

#include <gtest/gtest.h>

#include "search/search_testing.h"
#include "store/file_check_testing.h"

namespace {

using search_testing::Film;
using search_testing::Keys;
using search_testing::Searching;
using search_testing::typed;
using search_testing::operator+;
using search::Kind;
using search::View;
using store::slot_of;
const std::string& R = keys::kReturn;
const std::string& Esc = keys::kEsc;
const std::string& Bs = keys::kBackspace;

// Start and Stop of any text give slots of the index's own region; a Stop of one letter takes
// in the whole letter, an empty Start or Stop the region's end.
TEST(IndexSearch, RangesStayInsideTheRegion) {
  struct Case {
    int index;
    const char *start, *stop;
    store::SlotRange want;
  };
  const Case cases[] = {
      {1, "A", "ZZ", {1, 676}},
      {1, "b", "d", {slot_of(1, "BA"), slot_of(1, "DZ")}},
      {1, "The Godfather", "GOZ", {slot_of(1, "GO"), slot_of(1, "GO")}},
      {1, "", "", {1, 676}},
      {2, "~", "~", {1352, 1352}},
      {2, "1", "9", {677, 677}},
      {3, "  ", "Z", {1353, 2028}},
      {4, "Z ", "Zz", {slot_of(4, "ZA"), slot_of(4, "ZZ")}},
      {5, "1900", "2000", {2705, 2805}},
      {5, "1850", "3000", {2705, 2834}},
      {5, "~", "", {2705, 2834}},
  };
  for (const Case& c : cases) {
    store::SlotRange r = search::index_range(c.index, c.start, c.stop);
    EXPECT_EQ(r.first, c.want.first) << c.index << " " << c.start << ".." << c.stop;
    EXPECT_EQ(r.last, c.want.last) << c.index << " " << c.start << ".." << c.stop;
  }
  for (int index = 1; index <= 5; ++index) {
    const store::SlotRange region = store::index_region(index);
    for (const char* t : {"", " ", "~", "0", "99999", "A", "Z", "ZZZ", "~~", "a b", "-"})
      for (const char* u : {"", " ", "~", "0", "Z", "ZZ", "{", "z"}) {
        store::SlotRange r = search::index_range(index, t, u);
        EXPECT_TRUE(r.first >= region.first && r.first <= region.last && r.last >= region.first &&
                    r.last <= region.last)
            << index << " '" << t << "'..'" << u << "'";
      }
  }
}

struct Alphabet : Searching {
  Alphabet(const std::array<int, 7>& index_on = store_testing::kAllIndexesOn)
      : Searching(index_on) {
    add({"Echo", "1990", "Zemeckis, Robert", "", "", ""});
    add({"Alpha", "1950", "Kubrick, Stanley", "", "", ""});
    add({"Delta", "1980", "Altman, Robert", "", "", ""});
    add({"Charlie", "1970", "Carpenter, John", "", "", ""});
    add({"Bravo", "1960", "Hitchcock, Alfred", "", "", ""});
  }
  std::vector<int> listed(const Keys& keys) {
    search(Kind::kIndex, View::kList, keys);
    return found();
  }
};

// The range window: Start and Stop edited in turn, Esc lists the index between them.
TEST(IndexSearch, ListsTheIndexBetweenStartAndStop) {
  Alphabet s;
  HeadlessRun run = s.search(Kind::kIndex, View::kList, Keys{"1"});
  s.p.expect_golden("search/index_range_window");
  // One letter each: the letters from the first to the second.
  EXPECT_EQ(s.listed(Keys{"1", Bs, "b", R, Bs, Bs, "d", Esc}), (std::vector<int>{5, 4, 3}));
  // A Start of several letters starts at its two-letter bucket.
  EXPECT_EQ(s.listed(Keys{"1", Bs} + typed("CHZ") + Keys{Esc}), (std::vector<int>{4, 3, 1}));
  // Year, Director: their own order and layout.
  EXPECT_EQ(s.listed(Keys{"5", Bs, Bs, "6", "0", Esc}), (std::vector<int>{5, 4, 3, 1}));
  EXPECT_EQ(s.p.text(4, 3, 12), "YEAR TITLE");
  EXPECT_EQ(s.listed(Keys{"2", Esc}), (std::vector<int>{3, 4, 5, 2, 1}));
  EXPECT_EQ(s.p.text(4, 3, 10), "DIRECTOR");
  EXPECT_EQ(s.p.text(5, 3, 24), "Altman, Robert   Delta");
}

// A Stop before the Start beeps and keeps the window; a range without entries beeps and shows
// the INDEX menu again, as does Ctrl-C; an index that is OFF says so.
TEST(IndexSearch, RangesThatListNothing) {
  std::array<int, 7> director_off = store_testing::kAllIndexesOn;
  director_off[2] = 0;
  Alphabet s(director_off);
  int beeps = s.p.terminal.beeps;
  // Start "D", Stop "B": a beep; Stop "E" then lists DELTA and ECHO.
  EXPECT_EQ(s.listed(Keys{"1", Bs, "D", R, Bs, Bs, "B", Esc, R, Bs, "E", Esc}),
            (std::vector<int>{3, 1}));
  EXPECT_EQ(s.p.terminal.beeps - beeps, 1);

  beeps = s.p.terminal.beeps;
  HeadlessRun run = s.search(Kind::kIndex, View::kList,
                             Keys{"1", Bs, "X", Esc, "1", keys::kCtrlC, "2", "K", "3", Esc, Esc});
  EXPECT_FALSE(run.script_ended);
  EXPECT_EQ(s.end, search::SearchEnd::kSearchMenu);
  EXPECT_EQ(s.p.terminal.beeps - beeps, 3);  // two empty ranges and the message box
  EXPECT_TRUE(run.showed(6, "The Director index"));
  EXPECT_TRUE(run.showed(7, "is not used in this"));
  EXPECT_TRUE(s.p.app.search.found.empty());
}

// The INDEX menu is told when the screen under it is no longer the menu screen it was chosen
// on, so that it draws that screen anew: after a range without entries, and when the criteria
// are asked again after the matches; not the first time, nor after a window it drew over it.
TEST(IndexSearch, TheIndexMenuIsToldWhenTheScreenUnderItIsGone) {
  Alphabet s;
  std::vector<bool> told;
  s.p.app.upward.index_menu = [&s, &told](bool on_own_screen) {
    told.push_back(on_own_screen);
    return search_testing::index_menu_by_key(s.p.app);
  };
  // "X" to the end holds nothing; Ctrl-C in the range window; the whole index, then (C)hange
  // search and Esc at the INDEX menu.
  EXPECT_FALSE(s.search(Kind::kIndex, View::kList,
                        Keys{"1", Bs, "X", Esc, "1", keys::kCtrlC, "1", Esc, "C", Esc})
                   .script_ended);
  EXPECT_EQ(told, (std::vector<bool>{false, true, false, true}));
  EXPECT_EQ(s.end, search::SearchEnd::kSearchMenu);
}

}  // namespace
