// Titles as films have them: beginning with a digit or another character that is not a letter,
// or with such a character second. However they come in (typed on the entry form, a CSV import,
// either text import), they are placed where the slots put keys that do not begin with a letter,
// kept in order, found by their first characters, listed first by an index listing and held
// sound by the checker.

#include <gtest/gtest.h>

#include <sstream>

#include "entries/add_entries.h"
#include "maint/csv_import.h"
#include "maint/text_import.h"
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
using search_testing::typed_utf8;
using search_testing::operator+;
using search::Kind;
using search::View;
const std::string& R = keys::kReturn;
const std::string& Esc = keys::kEsc;

// The titles as typed or written in UTF-8, and how much of each a search is given.
struct OddTitle {
  std::string utf8;
  std::string search_for;
};
const OddTitle kTitles[] = {
    {"Zelig", "ZE"},        {"2001: A Space Odyssey", "2001"},
    {"M*A*S*H", "M*"},      {"12 Angry Men", "12"},
    {"8 1/2", "8 1"},       {"(500) Days of Summer", "(5"},
    {"The 39 Steps", "39"}, {"Alien", "AL"},
    {"A-ha", "A-"},         {"Élise", "él"},
};
// Their order in the Title index: the keys below "A" in the region's first slot, ahead of
// every letter, "A-HA" there too (a second character below "A"), É after "Z".
const std::vector<std::string> kInTitleOrder = {"(500) Days of Summer",
                                                "12 Angry Men",
                                                "2001: A Space Odyssey",
                                                "The 39 Steps",
                                                "8 1/2",
                                                "A-ha",
                                                "Alien",
                                                "M*A*S*H",
                                                "Zelig",
                                                "Élise"};

std::vector<std::string> titles_in_index_order(const TestProgram& p) {
  const std::string entries = store_testing::file_bytes(p, "FILMS.V");
  std::vector<std::string> titles;
  for (int n : store_testing::disk_index(p, 1))
    titles.push_back(text::cp437_to_utf8(store_testing::field_on_disk(entries, n, store::kTitle)));
  return titles;
}

std::string cp437(const std::string& utf8) {
  return text::utf8_to_cp437(utf8).bytes;
}

void typed_on_the_form(Searching& s) {
  Keys k;
  for (const OddTitle& t : kTitles) k = k + typed_utf8(t.utf8) + Keys{R, Esc, R, "N", "A"};
  k.back() = "M";
  EXPECT_FALSE(s.p.run(entries::add_entries, k).script_ended) << s.p.dump();
}

void csv_import(Searching& s) {
  std::string csv = "Title\n";
  for (const OddTitle& t : kTitles) csv += t.utf8 + "\n";
  std::ostringstream err;
  maint::ImportReport r =
      maint::import_csv(s.p.app, csv, err, [](search::Program&) { return true; });
  EXPECT_EQ(err.str(), "");
  EXPECT_EQ(r.imported, static_cast<int>(std::size(kTitles)));
}

void text_import(Searching& s, maint::TextFormat format) {
  std::string text;
  for (const OddTitle& t : kTitles) {
    if (format == maint::TextFormat::kBackslash) {
      text += "\\\r\n" + cp437(t.utf8) + "\r\n";
    } else {
      text += cp437(t.utf8) + "\r\n";
      for (int line = 2; line <= 23; ++line) text += "\r\n";  // the other fields empty
    }
  }
  store_testing::put_file(s.p, "IN.TXT", text);
  const Keys keys = {"Y", "A", R, R, "X"};
  EXPECT_FALSE(
      s.p.run([format](search::Program& app) { maint::import_text_file(app, format); }, keys)
          .script_ended)
      << s.p.dump();
}

TEST(OddTitles, PlacedInOrderFoundAndListedFirstHoweverTheyComeIn) {
  const struct {
    const char* how;
    std::function<void(Searching&)> bring_in;
  } ways[] = {
      {"typed on the entry form", typed_on_the_form},
      {"a CSV import", csv_import},
      {"a standard text import",
       [](Searching& s) { text_import(s, maint::TextFormat::kStandard); }},
      {"a backslash text import",
       [](Searching& s) { text_import(s, maint::TextFormat::kBackslash); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.how);
    Searching s;
    way.bring_in(s);
    EXPECT_EQ(titles_in_index_order(s.p), kInTitleOrder);
    store_testing::expect_sound(s.p);

    const std::string entries = store_testing::file_bytes(s.p, "FILMS.V");
    for (const OddTitle& t : kTitles) {
      std::vector<int> found = s.found_by(criteria({{1, typed_utf8(t.search_for) + Keys{R}}}));
      ASSERT_EQ(found.size(), 1u) << t.utf8;
      EXPECT_EQ(store_testing::field_on_disk(entries, found[0], store::kTitle), cp437(t.utf8));
    }

    // The Title index with its Start A and Stop ZZ lists them all, those of no letter first.
    s.search(Kind::kIndex, View::kList, Keys{"1", Esc});
    std::vector<std::string> listed;
    for (int n : s.found())
      listed.push_back(
          text::cp437_to_utf8(store_testing::field_on_disk(entries, n, store::kTitle)));
    EXPECT_EQ(listed, kInTitleOrder);
  }
}

}  // namespace
