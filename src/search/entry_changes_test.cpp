/*
 * Drives the line editor through a whole search with scripted keys and checks what reaches the
 * disk. Each test first stops a script in mid-edit to compare the screen with a golden one, then
 * runs the same keys on to the save and reads the fields back from FILMS.V. A script that stops in
 * the editor leaves script_ended true; one that saves and leaves the search leaves it false.
 */
#include "search/entry_changes.h"

#include <gtest/gtest.h>

#include "search/search_testing.h"
#include "store/file_check_testing.h"

namespace {

using search_testing::criteria;
using search_testing::Film;
using search_testing::Keys;
using search_testing::Searching;
using search_testing::text_line;
using search_testing::operator+;
const std::string& R = keys::kReturn;
const std::string& Esc = keys::kEsc;

// The later fields are filled too, so that a line the walk wrongly blanked or shifted would show
// in the field-by-field comparison.
const Film kVertigo = {"Vertigo",
                       "1958",
                       "Hitchcock, Alfred",
                       "9",
                       "Stewart, James",
                       "Novak, Kim",
                       {{store::kAwards, "2"},
                        {store::kRated, "2"},
                        {store::kStarRating, "5"},
                        {store::kMinutes, "128"},
                        {store::kVideo, "Y"},
                        {store::kLastSeen, "05/01/91"},
                        {store::kId, "V-12"},
                        {store::kFirstDescription, "A detective afraid of heights."},
                        {store::kFirstDescription + 1, "San Francisco."}}};

// Z walks the lines from line 2, each shown as stored with the cursor behind it: a new year,
// then Esc on the Director ends the walk, and Esc at the line question saves. Every other field
// stays as stored.
TEST(EntryChanges, EscOnALineOfTheWalkKeepsWhatIsStored) {
  Searching s;
  const int n = s.add(kVertigo);
  // Taken before any search runs, as the measure for the fields that must not change.
  const std::string before = store_testing::file_bytes(s.p, "FILMS.V");
  const Keys to_year = criteria({}) + Keys{"Z"};
  // Two Backspaces take "1958" to "19" and the typed 60 makes it "1960", which works only if the
  // cursor starts behind the stored text.
  const Keys new_year = Keys{keys::kBackspace, keys::kBackspace} + text_line("60");
  EXPECT_TRUE(s.search(to_year).script_ended);
  s.p.expect_golden("search/walk_year_from_stored");

  // A second file takes the script that stops after the new year, so the full run below starts
  // from an entry with its stored values.
  Searching again;
  again.add(kVertigo);
  EXPECT_TRUE(again.search(to_year + new_year).script_ended);
  again.p.expect_golden("search/walk_director_from_stored");

  HeadlessRun run = s.search(to_year + new_year + Keys{Esc, Esc, Esc, Esc});
  EXPECT_FALSE(run.script_ended) << s.p.dump();
  const std::string after = store_testing::file_bytes(s.p, "FILMS.V");
  for (int f = store::kTitle; f <= store::kHotList; ++f) {
    const std::string want = store_testing::field_on_disk(before, n, f);
    EXPECT_EQ(store_testing::field_on_disk(after, n, f), f == store::kYear ? "1960" : want)
        << "field " << f;
  }
  store_testing::expect_sound(s.p);
}

// Left, Right, Home, End, Delete and Backspace inside a stored title: "Vertgo" mended to
// "Vertigo" in place, and saved so.
TEST(EntryChanges, KeysMoveAndDeleteInsideAStoredTitle) {
  Film typo = kVertigo;
  typo.title = "Vertgo";
  // Two Lefts from behind "Vertgo" put the cursor on the g, where i is inserted. Home with Delete
  // and End with Backspace each remove a letter that is typed again.
  const Keys mending =
      criteria({}) + Keys{"E",          "1",        R,   keys::kLeft, keys::kLeft,      "i",
                          keys::kHome,  keys::kDel, "V", keys::kEnd,  keys::kBackspace, "o",
                          keys::kRight, keys::kLeft};
  Searching shown;
  shown.add(typo);
  EXPECT_TRUE(shown.search(mending).script_ended);
  shown.p.expect_golden("search/title_mended_in_place");

  Searching s;
  const int n = s.add(typo);
  HeadlessRun run = s.search(mending + Keys{R, R, Esc, Esc});
  EXPECT_FALSE(run.script_ended) << s.p.dump();
  const std::string after = store_testing::file_bytes(s.p, "FILMS.V");
  EXPECT_EQ(store_testing::field_on_disk(after, n, store::kTitle), "Vertigo");
  EXPECT_EQ(store_testing::field_on_disk(after, n, store::kDirector), "Hitchcock, Alfred");
  store_testing::expect_sound(s.p);
}

}  // namespace
