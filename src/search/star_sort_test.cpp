#include "search/star_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "entries/list_line.h"
#include "search/search_testing.h"
#include "store/file_check_testing.h"
#include "text/text.h"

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

// Items 1..n with the ratings of the text, one character each; the entry numbers they end in.
std::vector<int> sorted(const std::string& ratings) {
  std::vector<search::FoundItem> items;
  for (char c : ratings) {
    search::FoundItem item;
    item.entry = static_cast<int>(items.size()) + 1;
    item.stars = c;
    items.push_back(item);
  }
  search::sort_by_star_rating(items);
  std::vector<int> order;
  for (const auto& item : items) order.push_back(item.entry);
  return order;
}

// Best first; equal ratings keep the order they had, the walked index's order.
TEST(StarSort, OrderOfEqualAndMixedRatings) {
  struct Case {
    const char* ratings;
    std::vector<int> order;
  };
  const Case cases[] = {
      {"", {}},
      {"3", {1}},
      {"33", {1, 2}},
      {"333", {1, 2, 3}},
      {"12345", {5, 4, 3, 2, 1}},
      {"54 31", {1, 2, 4, 5, 3}},
      {" 5 5 5", {2, 4, 6, 1, 3, 5}},
      {"2 4 3 1 5 3", {9, 3, 5, 11, 1, 7, 2, 4, 6, 8, 10}},
      {"5545554", {1, 2, 4, 5, 6, 3, 7}},
  };
  for (const Case& c : cases) EXPECT_EQ(sorted(c.ratings), c.order) << '"' << c.ratings << '"';
}

// Whatever the ratings, 500 items end best first, every item once.
TEST(StarSort, AFullFoundListEndsBestFirst) {
  std::mt19937 random(12);
  for (int round = 0; round < 20; ++round) {
    std::string ratings;
    for (int i = 0; i < search::kFoundListSize; ++i) ratings += " 12345"[random() % 6];
    const std::vector<int> order = sorted(ratings);
    std::string after;
    for (int n : order) after += ratings[static_cast<std::size_t>(n - 1)];
    EXPECT_TRUE(std::is_sorted(after.rbegin(), after.rend())) << after;
    std::vector<int> every = order;
    std::sort(every.begin(), every.end());
    for (int i = 0; i < search::kFoundListSize; ++i) ASSERT_EQ(every[i], i + 1);
  }
}

// Five films rated 2, 4, none, 3 and 1, in Title order as in entry order.
struct Rated : Searching {
  Rated() {
    const char* ratings[] = {"2", "4", " ", "3", "1"};
    const char* titles[] = {"ALPHA", "BRAVO", "CHARLIE", "DELTA", "ECHO"};
    for (int i = 0; i < 5; ++i)
      add({titles[i], "", "", "", "", "", {{store::kStarRating, ratings[i]}}});
  }
};

// ALPHA gets five stars and BRAVO is deleted in the Entry view; L shows the list, walked to its
// end.
const Keys kEditedAndDeleted =
    criteria({}) + Keys{"E", "9", R, keys::kBackspace, "5", R, R, Esc, "F", "D", "D", "F", "L"};

// S in the List view once the search is complete sorts by what the entries hold now: the one
// edited by its new rating, the one deleted by the rating it had.
TEST(StarSort, TheListViewSortsByTheRatingsEntriesHoldNow) {
  Rated s;
  const int beeps = s.p.terminal.beeps;
  HeadlessRun run = s.search(Kind::kByFields, View::kEntry, kEditedAndDeleted + Keys{"S"});
  EXPECT_TRUE(run.showed(2, "Sorting ... Please wait"));
  EXPECT_NE(s.p.row(2).find("Sorted by Star Rating"), std::string::npos);
  const auto& found = s.p.app.search.found;
  std::vector<int> entries;
  for (const auto& item : found) entries.push_back(item.entry);
  EXPECT_EQ(entries, (std::vector<int>{1, 2, 4, 5, 3}));
  for (int row = 5; row <= 9; ++row)
    EXPECT_EQ(s.p.text(row, 3, 78), found[static_cast<std::size_t>(row - 5)].line);
  EXPECT_EQ(text::trim_right(s.p.text(6, 3, 78)), "**Deleted**");
  EXPECT_EQ(s.p.text(5, 64, 68), "*****");
  EXPECT_EQ(s.p.attr(5, 3), screen_testing::role(3));
  EXPECT_EQ(s.p.row(25).find("(S)ort rating, "), std::string::npos);  // no longer offered
  EXPECT_NE(s.p.row(25).find("(P)rint screen, Print (A)ll"), std::string::npos);
  EXPECT_EQ(s.p.terminal.beeps, beeps);
  store_testing::expect_sound(s.p);
}

// After the sort S and End only beep, and so does Forward from the last item.
TEST(StarSort, ASortedListIsNotWalkedOn) {
  Rated s;
  const int beeps = s.p.terminal.beeps;
  s.search(Kind::kByFields, View::kEntry,
           kEditedAndDeleted + Keys{"S", "S", keys::kEnd, keys::kDown, keys::kDown, keys::kDown,
                                    keys::kDown, R, "F"});
  EXPECT_EQ(s.p.terminal.beeps - beeps, 3);
  EXPECT_EQ(Searching::entry_in_top_line(s.p.row(1)), 3);
}

// S before the search is complete only beeps; a Star Rating no form would take sorts as the
// stars its line shows.
TEST(StarSort, OnlyACompleteListIsSorted) {
  Searching s;
  char title[8];
  for (int i = 1; i <= 20; ++i) {
    std::snprintf(title, sizeof title, "T%02d", i);
    s.add({title, "", "", "", "", "", {{store::kStarRating, i == 19 ? "A" : i == 20 ? "9" : "1"}}});
  }
  int beeps = s.p.terminal.beeps;
  s.search(Kind::kByFields, View::kList, criteria({}) + Keys{"S"});
  EXPECT_EQ(s.p.terminal.beeps - beeps, 1);
  EXPECT_FALSE(s.p.app.search.sorted);
  s.search(Kind::kByFields, View::kList, criteria({}) + Keys{keys::kEnd, "S"});
  const auto& found = s.p.app.search.found;
  ASSERT_EQ(found.size(), 20u);
  EXPECT_EQ(found.front().entry, 20);
  EXPECT_EQ(found.front().stars, '5');
  EXPECT_EQ(found.back().entry, 19);
  EXPECT_EQ(found.back().stars, ' ');
}

}  // namespace
