/*
 * Drives searches from key scripts over small catalogues and checks which entries come out, in
 * what sequence, through which index and after how many candidates. Entries are named by record
 * number, which follows the order of the add calls, so inserting or moving a film changes the
 * expected lists. One test calls take_criteria and fields_walk_start without the form to check
 * slot numbers. The last two rewrite pointers and links by hand to get chains in an older order,
 * then search them and add to them.
 */
#include "search/by_fields.h"

#include <gtest/gtest.h>

#include "search/program.h"
#include "search/search_testing.h"
#include "search/walk_start.h"
#include "store/chain_cache.h"
#include "store/file_check_testing.h"
#include "store/record_layout.h"
#include "store/test_program.h"
#include "store/words.h"

using TestProgram = TestProgramOf<search::Program>;

namespace {

using search_testing::criteria;
using search_testing::Film;
using search_testing::Keys;
using search_testing::Searching;
using search_testing::text_line;
using search_testing::typed;
using search_testing::operator+;
const std::string& R = keys::kReturn;

// Seven films, each field varied enough for every criterion to pick some of them. In Title
// order: 1 ABYSS, 2 ALIEN, 3 ALIENS, 6 B MOVIE, 7 B52 STORY, 5 DUEL, 4 JAWS.
struct Catalogue : Searching {
  // The six leading texts are fields 1 to 6: title, year, director, category, male lead and female
  // lead. The pairs after them set further fields by number, and a field left out stays blank,
  // which some cases depend on.
  Catalogue() {
    using store::Field;
    // Stored with its article but ordered as ABYSS. Its Last Seen date and that of Alien lie on
    // either side of the turn of the century, for the range that crosses it.
    add({"The Abyss",
         "1989",
         "Cameron, James",
         "8",
         "Harris, Ed",
         "Mastrantonio, Mary",
         {{store::kAwards, "2"},
          {store::kRated, "2"},
          {store::kStarRating, "4"},
          {store::kMinutes, "140"},
          {store::kVideo, "Y"},
          {store::kLastSeen, "12/31/99"},
          {store::kId, "A1"},
          {store::kFirstDescription, "Underwater aliens"}}});
    add({"Alien",
         "1979",
         "Scott, Ridley",
         "5",
         "Skerritt, Tom",
         "Weaver, Sigourney",
         {{store::kAwards, "1"},
          {store::kRated, "4"},
          {store::kStarRating, "5"},
          {store::kMinutes, "117"},
          {store::kVideo, "N"},
          {store::kLastSeen, "01/01/05"},
          {store::kId, "A2"},
          {store::kFirstDescription, "Space horror"},
          {store::kHotList, "Y"}}});
    // Video and Last Seen are left out on purpose: the entry has to be found by Video N and by the
    // never-seen filter. With its Hot List mark it also passes both filters together.
    add({"Aliens",
         "1986",
         "Cameron, James",
         "8",
         "Biehn, Michael",
         "Weaver, Sigourney",
         {{store::kAwards, "1"},
          {store::kRated, "4"},
          {store::kStarRating, "5"},
          {store::kMinutes, "137"},
          {store::kId, "B7"},
          {store::kFirstDescription + 4, "A sequel"},
          {store::kHotList, "Y"}}});
    // The word shark stands in the ninth description line, while the case that looks for it types
    // SHARK in another one, so a match must not depend on the line.
    add({"Jaws",
         "1975",
         "Spielberg, Steven",
         "9",
         "Scheider, Roy",
         "",
         {{store::kRated, "2"},
          {store::kStarRating, "4"},
          {store::kMinutes, "124"},
          {store::kVideo, "Y"},
          {store::kLastSeen, "06/20/75"},
          {store::kFirstDescription + 8, "Great white shark"}}});
    // Shares the surname Weaver with the female lead of two other films, so a search that mixed up
    // the two lead fields would return wrong numbers.
    add({"Duel",
         "1971",
         "Spielberg, Steven",
         "9",
         "Weaver, Dennis",
         "",
         {{store::kRated, "1"},
          {store::kStarRating, "3"},
          {store::kMinutes, "90"},
          {store::kVideo, "N"}}});
    // The year lies beyond 2030, the last year with a slot of its own, so the search from 2030 to
    // 2040 must still find the entry through that slot.
    add({"B Movie",
         "2031",
         "O'Brien, Pat",
         "B",
         "Weaver, Dennis",
         "",
         {{store::kMinutes, "85"}, {store::kHotList, "Y"}}});
    // Its second character is a digit: it shares the first slot of B with B MOVIE.
    add({"B52 Story", "1960", "O'Brien, Pat", "1", "", "", {{store::kMinutes, "60"}}});
  }
};

// One search from its key script to the expected result. The numbers in found stand in the
// sequence of the walk, so a wrong order fails just as a missing entry does.
struct Case {
  const char* what;
  Keys keys;
  int order;  // the index walked
  std::vector<int> found;
};

// A range field takes two values; a Return in place of the second leaves it empty, and 1975 alone
// then means that one year. Both ends of a range count: minutes 0 to 90 takes Duel with exactly
// 90. Where names are equal the year decides, so CAMERON gives 3 (1986) before 1 (1989). The last
// case types a year as well as a director and expects the Director index, with the year still
// applied to the candidates.
TEST(SearchByFields, EachCriterionAndRangeFindsItsEntriesInTheOrderWalked) {
  const Case cases[] = {
      {"title", criteria({{1, text_line("ABYSS")}}), 1, {1}},
      {"title with its article", criteria({{1, text_line("the abyss")}}), 1, {1}},
      {"THE alone is no article", criteria({{1, text_line("THE")}}), 1, {}},
      {"one letter walks the letter", criteria({{1, text_line("a")}}), 1, {1, 2, 3}},
      {"two letters and more", criteria({{1, text_line("Alien")}}), 1, {2, 3}},
      {"a letter and a digit", criteria({{1, text_line("B")}}), 1, {6, 7}},
      {"one year", criteria({{2, text_line("1975") + Keys{R}}}), 5, {4}},
      {"ten years", criteria({{2, text_line("1970") + text_line("1980")}}), 5, {5, 4, 2}},
      {"2030 is the last year slot",
       criteria({{2, text_line("2030") + text_line("2040")}}),
       5,
       {6}},
      {"director, equal names by year", criteria({{3, text_line("CAMERON")}}), 2, {3, 1}},
      {"director, letter and apostrophe", criteria({{3, text_line("O'")}}), 2, {7, 6}},
      {"category", criteria({{4, {"8"}}}), 6, {1, 3}},
      {"male lead", criteria({{5, text_line("weaver")}}), 3, {5, 6}},
      {"female lead", criteria({{6, text_line("WEAVER")}}), 4, {2, 3}},
      {"nomination takes Oscars too", criteria({{7, {"2"}}}), 1, {1, 2, 3}},
      {"Oscar only", criteria({{7, {"1"}}}), 1, {2, 3}},
      {"rated PG to R", criteria({{8, {"2", "4"}}}), 1, {1, 2, 3, 4}},
      {"five stars", criteria({{9, text_line("5") + Keys{R}}}), 1, {2, 3}},
      {"three to four stars", criteria({{9, text_line("3") + text_line("4")}}), 1, {1, 5, 4}},
      {"minutes 0 to 90", criteria({{10, text_line("0") + text_line("90")}}), 1, {6, 7, 5}},
      {"video no takes blanks", criteria({{11, {"N"}}}), 1, {2, 3, 6, 7, 5}},
      {"video yes", criteria({{11, {"Y"}}}), 1, {1, 4}},
      {"last seen across the century",
       criteria({{12, typed("123199") + Keys{R} + typed("010105") + Keys{R}}}),
       1,
       {1, 2}},
      {"ID", criteria({{13, text_line("a")}}), 1, {1, 2}},
      {"a description line", criteria({{14, text_line("horror")}}), 1, {2}},
      {"either of two description lines",
       criteria({{15, text_line("SEQUEL")}, {19, text_line("SHARK")}}),
       1,
       {3, 4}},
      {"never seen", criteria({}, "Y", "N"), 1, {3, 6, 7, 5}},
      {"on the Hot List", criteria({}, "N", "Y"), 1, {2, 3, 6}},
      {"both filters", criteria({}, "Y", "Y"), 1, {3, 6}},
      {"director before year",
       criteria({{2, text_line("1975") + Keys{R}}, {3, text_line("SP")}}),
       2,
       {4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new catalogue for each case, so no criteria, list or cursor is carried over from the
    // search before.
    Catalogue cat;
    EXPECT_EQ(cat.found_by(c.keys), c.found);
    EXPECT_EQ(cat.p.app.search.walk.order, c.order);
    EXPECT_EQ(cat.end, search::SearchEnd::kMainMenu);
  }
}

// The index and the slots a mix of criteria walks, with some indexes OFF.
TEST(SearchByFields, TheMostSelectiveIndexThatIsOnAndItsSlots) {
  struct Start {
    const char* what;
    std::array<int, 7> index_on;
    std::vector<std::pair<int, std::string>> texts;
    // Given beside the text of field 2 because no form runs here: take_criteria copies the year
    // from the ranges and does not work it out from the typed text.
    entries::Range year;
    int order, first, last;
  };
  const std::array<int, 7> all = store_testing::kAllIndexesOn;
  // The position in the array is the number of the index: here 3 and 4, the two leads, are OFF, so
  // BO as male lead cannot be used and the director HU decides.
  const std::array<int, 7> no_leads = {0, 1, 1, 0, 0, 1, 1};
  const std::array<int, 7> title_only = {0, 1, 0, 0, 0, 0, 0};
  // Name indexes have 26 times 26 slots, one for each pair of letters, and follow one another:
  // Title from 1, Director from 677, male lead from 1353, female lead from 2029. MA is 12 * 26 + 1
  // = 313. The single letter B as female lead starts at 2029 + 25, the slot of AZ, one before BA,
  // because older files may keep keys such as B5 there. Years take one slot each, so 1950 to 1959
  // is 2755 to 2764.
  const Start starts[] = {
      {"nothing: the whole Title index", all, {}, {}, 1, 1, 676},
      {"title over everything", all, {{1, "MA"}, {5, "BO"}, {3, "HU"}}, {}, 1, 313, 313},
      {"male lead over director",
       all,
       {{5, "BO"}, {3, "HU"}},
       {},
       3,
       1353 + 26 + 14,
       1353 + 26 + 14},
      {"female lead over director", all, {{6, "B"}, {3, "HU"}}, {}, 4, 2029 + 25, 2029 + 51},
      {"a lead that is OFF",
       no_leads,
       {{5, "BO"}, {3, "HU"}},
       {},
       2,
       677 + 7 * 26 + 20,
       677 + 7 * 26 + 20},
      {"year over category", all, {{2, "1950 to 1959"}, {4, "3"}}, {1950, 1959}, 5, 2755, 2764},
      {"category", all, {{4, "A"}}, {}, 6, 2844, 2844},
      {"every index OFF but Title", title_only, {{3, "HU"}, {2, "1950"}}, {1950, 1950}, 1, 1, 676},
  };
  for (const Start& s : starts) {
    SCOPED_TRACE(s.what);
    TestProgram p;
    p.app.file.index_on = s.index_on;
    store::RecordBuffer typed;
    for (const auto& [field, text] : s.texts) typed.field[field] = text;
    entries::CriteriaRanges ranges;
    ranges.year = s.year;
    search::WalkStart start =
        search::fields_walk_start(p.app, search::take_criteria(typed, ranges));
    EXPECT_EQ(start.order, s.order);
    EXPECT_EQ(start.slots.first, s.first);
    EXPECT_EQ(start.slots.last, s.last);
  }
}

// The Title walk ends as soon as its sorted chain has passed the criterion: it reads no entry
// of the slot after the first that compares greater.
TEST(SearchByFields, TheEarlyStopEndsTheWalkPastTheCriterion) {
  // The five titles share the slot AL. Alien and Aliens match ALI; Alphaville is the third
  // candidate and the first greater one, since P comes after I, so Altered States and Always are
  // not read.
  Searching s;
  for (const char* t : {"Alien", "Aliens", "Alphaville", "Altered States", "Always"})
    s.add({t, "1980", "", "", "", ""});
  EXPECT_EQ(s.found_by(criteria({{1, text_line("ALI")}})), (std::vector<int>{1, 2}));
  EXPECT_EQ(s.p.app.search.walk.candidates, 3);
  // A director walk stops the same way; equal names go on whatever their titles.
  s.add({"Zelig", "1983", "Allen, Woody", "", "", ""});
  // Added after Zelig but made earlier, so the director walk has to return 7 before 6. That shows
  // the sequence comes from the chain and not from the record numbers.
  s.add({"Annie Hall", "1977", "Allen, Woody", "", "", ""});
  s.add({"Alice", "1990", "Altman, Robert", "", "", ""});
  // With a title criterion present the Title index is walked and the director is tested on each
  // candidate: Zelig fails on its title, and Annie Hall alone passes both.
  EXPECT_EQ(s.found_by(criteria({{1, text_line("A")}, {3, text_line("ALLEN")}})),
            (std::vector<int>{7}));
  EXPECT_EQ(s.found_by(criteria({{3, text_line("ALLEN")}})), (std::vector<int>{7, 6}));
  // Annie Hall, Zelig and then Alice, whose director ALTMAN is greater than ALLEN in the third
  // letter and ends the walk.
  EXPECT_EQ(s.p.app.search.walk.candidates, 3);
}

TEST(SearchByFields, CtrlCCancelsAndNothingFoundOffersTheCriteriaAgain) {
  Catalogue cat;
  EXPECT_FALSE(cat.search({keys::kCtrlC}).script_ended);
  EXPECT_EQ(cat.end, search::SearchEnd::kSearchMenu);

  // Taken after the cancelled search, so the difference below counts just the beep of the search
  // that finds nothing.
  const int beeps = cat.p.terminal.beeps;
  // The script goes through the question once: ZZ finds nothing, Y brings the form back, JAWS
  // finds one entry, and Esc leaves the view.
  HeadlessRun run = cat.search(criteria({{1, text_line("ZZ")}}) + Keys{"Y"} +
                               criteria({{1, text_line("JAWS")}}) + Keys{keys::kEsc});
  EXPECT_FALSE(run.script_ended);
  EXPECT_TRUE(run.showed(24, "Entry not found. Do you wish to", 21));
  EXPECT_TRUE(run.showed(25, "reenter search criteria? (Y/N): ", 21));
  EXPECT_EQ(cat.p.terminal.beeps, beeps + 1);
  // The second search started with every criterion cleared: only JAWS counts.
  EXPECT_EQ(cat.found(), std::vector<int>{4});
  EXPECT_EQ(cat.end, search::SearchEnd::kMainMenu);

  run = cat.search(criteria({{1, text_line("ZZ")}}) + Keys{"N"});
  EXPECT_FALSE(run.script_ended);
  EXPECT_EQ(cat.end, search::SearchEnd::kMainMenu);

  // The question stands on rows cleared of the searching lines.
  EXPECT_TRUE(cat.search(criteria({{1, text_line("ZZ")}})).script_ended);
  // The script had no answer to the question, so the run stopped while it was waiting and the
  // screen still shows it.
  cat.p.expect_golden("search/nothing_found_question");
}

// The criteria form and its filter questions.
TEST(SearchByFields, TheCriteriaScreens) {
  Catalogue cat;
  // Both scripts stop short on purpose. This one ends with the never-seen question waiting; the
  // next answers it with N and ends at the Hot List question.
  HeadlessRun run = cat.search(Keys{keys::kEsc, R});
  EXPECT_TRUE(run.script_ended);
  EXPECT_TRUE(run.showed(1, "Search for entries in FILMS.V"));
  EXPECT_TRUE(run.showed(24, "<ESC> when done, <Ctrl>C to cancel"));
  cat.p.expect_golden("search/never_seen_question");
  run = cat.search(Keys{keys::kEsc, R, "N"});
  EXPECT_TRUE(run.showed(24, "Search only for videos on Hot List? (Y/N): ", 21));
  // The question starts at column 21, so the columns before it must hold nothing of the help line
  // that stood on this row.
  EXPECT_EQ(cat.p.text(24, 1, 20), std::string(20, ' '));
}

// Earlier versions put B52 STORY at the end of the chain of AZ, the last slot of A. Such a file
// is sound, and every search that can match the key still finds it.
TEST(SearchByFields, FilesOfEarlierVersionsStaySoundAndTheirKeysAreFound) {
  Searching s;
  s.add({"Aztec Gold", "1950", "", "", "", ""});
  s.add({"B52 Story", "1960", "", "", "", ""});
  const int az = store::slot_of(1, "AZ"), ba = store::slot_of(1, "BA");
  // Checks the starting point: B52 STORY is now linked into the slot of BA. The patches below move
  // it behind Aztec Gold.
  ASSERT_EQ(store_testing::disk_chain(s.p, 1, ba), std::vector<int>{2});
  std::string pointers = store_testing::file_bytes(s.p, "FILMS.VPO");
  // Three places change together: the head of BA becomes 0, record 1 gets 2 as its next entry, and
  // record 2 gets 1 as its previous one. The head of AZ already points to record 1.
  store::put_word(pointers, ba, 0);
  store_testing::patch_file(s.p, "FILMS.VPO", 0, pointers);
  store_testing::patch_file(s.p, "FILMS.V", store_testing::record_at(1) + store::next_link_at(1),
                            "00002");
  store_testing::patch_file(s.p, "FILMS.V",
                            store_testing::record_at(2) + store::previous_link_at(1), "00001");
  // The program keeps the slot heads and chains in memory too. Without these two steps it would go
  // on with the state from before the patches.
  s.p.app.file.slots[ba] = 0;
  store::forget_chain_cache(s.p.app);
  ASSERT_EQ(store_testing::disk_chain(s.p, 1, az), (std::vector<int>{1, 2}));
  store_testing::expect_sound(s.p);

  // Record 2 is found although its chain hangs on AZ, because a walk for the letter B starts one
  // slot before BA.
  EXPECT_EQ(s.found_by(criteria({{1, text_line("B")}})), std::vector<int>{2});
  EXPECT_EQ(s.found_by(criteria({{1, text_line("THE B5")}})), std::vector<int>{2});
  EXPECT_EQ(s.found_by(criteria({{1, text_line("AZ")}})), std::vector<int>{1});
  EXPECT_EQ(s.found_by(criteria({})), (std::vector<int>{1, 2}));
  // A new key of that kind goes to the first slot of B, where it compares.
  s.add({"B Movie", "1970", "", "", "", ""});
  s.add({"B53 Story", "1961", "", "", "", ""});
  // B MOVIE comes before B53 STORY because a space has a lower code than a digit.
  EXPECT_EQ(store_testing::disk_chain(s.p, 1, ba), (std::vector<int>{3, 4}));
  // Record 2 comes first because the slot of AZ is walked before that of BA, although B52 compares
  // greater than B MOVIE.
  EXPECT_EQ(s.found_by(criteria({{1, text_line("B")}})), (std::vector<int>{2, 3, 4}));
  store_testing::expect_sound(s.p);
}

// Before the accented small letters were capitals, Müller (ü is byte 129) sorted before
// Méliès (é, 130) in the chain of MZ; now MÜLLER (Ü, 154) sorts after MÉLIÈS (É, 144). A file
// linked then is sound, a search for either finds it, and a new name goes in where it compares.
TEST(SearchByFields, ChainsInTheOrderOfEarlierKeysStaySoundAndAreSearchedThrough) {
  Searching s;
  s.add({"Metropolis", "1927", "M\x81ller, Hans", "", "", ""});
  s.add({"Le Voyage dans la Lune", "1902", "M\x82li\x8As, Georges", "", "", ""});
  const int mz = store::slot_of(2, "MZ");
  // Both names have an accented second letter, which puts them in the last slot of M. The present
  // order has Méliès first, and the patches below turn it round.
  ASSERT_EQ(store_testing::disk_chain(s.p, 2, mz), (std::vector<int>{2, 1}));
  std::string pointers = store_testing::file_bytes(s.p, "FILMS.VPO");
  store::put_word(pointers, mz, 1);
  store_testing::patch_file(s.p, "FILMS.VPO", 0, pointers);
  // Writes both links of record n for the Director index in one go: five digits for the next
  // entry, then five for the previous one, with 0 for none. The buffer has room for these ten and
  // the closing zero.
  auto link = [&s](int n, int next, int previous) {
    const std::size_t at = store_testing::record_at(n);
    char digits[11];
    std::snprintf(digits, sizeof digits, "%05d%05d", next, previous);
    store_testing::patch_file(s.p, "FILMS.V", at + store::next_link_at(2), digits);
  };
  link(1, 2, 0);
  link(2, 0, 1);
  s.p.app.file.slots[mz] = 1;
  store::forget_chain_cache(s.p.app);
  ASSERT_EQ(store_testing::disk_chain(s.p, 2, mz), (std::vector<int>{1, 2}));
  store_testing::expect_sound(s.p);

  // Müller now stands first in the chain and compares greater than this criterion. The walk must
  // go on past it all the same, which it does because its cut key holds a byte above 127.
  EXPECT_EQ(s.found_by(criteria({{3, text_line("M\x90L")}})), std::vector<int>{2});
  // The small ü is typed here, so the criterion must be turned into the same capital as the stored
  // name.
  EXPECT_EQ(s.found_by(criteria({{3, text_line("m\x81l")}})), std::vector<int>{1});
  s.add({"Nosferatu", "1922", "M\x90liot, Jean", "", "", ""});
  // Méliot comes before Méliès: they differ first in the fifth character, where O has a lower code
  // than the accented letter.
  EXPECT_EQ(s.found_by(criteria({{3, text_line("M\x82")}})), (std::vector<int>{3, 2}));
  store_testing::expect_sound(s.p);
}

}  // namespace
