/*
 * Checks the keyword rules from the entry text upwards: first the text that build_entry_text makes
 * of a stored record, then how prepared Select and Reject lines judge that text, and last the
 * filters in front of them. The helpers build a record from a few fields and prepare keywords from
 * numbered lines, so each case names just what matters to it. Matching is by substring, so the
 * expected results depend on the exact padding and order of the fields.
 */
#include "search/keyword_rules.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "search/entry_text.h"
#include "store/entry_record.h"
#include "store/record_layout.h"
#include "text/text.h"

namespace {

using Fields = std::vector<std::pair<int, std::string>>;

// The record of an entry with the fields given, the others blank.
std::string record_of(const Fields& fields) {
  store::RecordBuffer b;
  for (const auto& [f, v] : fields) b.field[f] = v;
  return store::record_text(b, true);
}

std::string entry_text(const Fields& fields) {
  const std::string bytes = record_of(fields);
  std::string t;
  search::build_entry_text(app::build_tables(), store::RecordView{bytes}, t);
  return t;
}

// Every field after a blank, padded as stored; codes as their names; the flags as YES or NO.
TEST(EntryText, EveryFieldInItsOrderWithCodesAsNamesInCapitals) {
  const std::string t = entry_text({{store::kTitle, "Top Hat"},
                                    {store::kYear, "1935"},
                                    {store::kDirector, "Sandrich, Mark"},
                                    {store::kCategory, "7"},
                                    {store::kMaleLead, "Astaire, Fred"},
                                    {store::kFemaleLead, "Rogers, Ginger"},
                                    {store::kAwards, "2"},
                                    {store::kRated, "1"},
                                    {store::kStarRating, "5"},
                                    {store::kMinutes, "101"},
                                    {store::kVideo, "Y"},
                                    {store::kLastSeen, "12/31/99"},
                                    {store::kId, "a12"},
                                    {store::kFirstDescription + 1, "Cheek to cheek"},
                                    {store::kHotList, "N"}});
  // One blank before the field and the 66 characters of an empty description line.
  const std::string blank_line(67, ' ');
  // Lengths here are the stored field widths, with one blank before each field. Nine description
  // lines follow the id: an empty one, the one with the text and seven more empty ones, before the
  // Hot List flag ends the text.
  EXPECT_EQ(t, " " + text::fit("TOP HAT", 37) + " 1935 " + text::fit("SANDRICH, MARK", 20) +
                   " MUSICAL " + text::fit("ASTAIRE, FRED", 20) + " " +
                   text::fit("ROGERS, GINGER", 20) + " NOMINATION G 5 101 YES 12/31/99 A12  " +
                   blank_line + " " + text::fit("CHEEK TO CHEEK", 66) + blank_line + blank_line +
                   blank_line + blank_line + blank_line + blank_line + blank_line + " NO");
}

// A code outside its list, from a record imported or damaged, gives no name; a flag that is
// neither Y nor N adds nothing at all.
TEST(EntryText, CodesOutsideTheirListsGiveNoName) {
  const std::string t = entry_text({{store::kCategory, "Z"},
                                    {store::kAwards, "3"},
                                    {store::kRated, "\xFF"},
                                    {store::kVideo, "x"},
                                    {store::kHotList, " "}});
  // Nothing but the blanks before the fields: the 18 fields shown as stored, the three coded
  // fields with their blank alone, no flag.
  int shown = 0;
  // The 1 is the blank before each field. The cassette flag is left out of the sum altogether,
  // because a flag that names nothing does not even add its blank.
  for (int f = store::kTitle; f <= store::kLastDescription; ++f)
    if (f != store::kCategory && f != store::kAwards && f != store::kRated && f != store::kVideo)
      shown += 1 + store::field_length(f);
  EXPECT_EQ(t, std::string(static_cast<std::size_t>(shown + 3), ' '));
}

// Lines go in under their screen numbers, counted from 1: 1 to 6 select and 7 to 12 reject. Lines
// not given stay empty and are passed over by prepare_keywords.
search::Keywords keywords(const std::vector<std::pair<int, std::string>>& lines,
                          search::PlusBlanks blanks = search::PlusBlanks::kDropped) {
  search::Keywords k;
  for (const auto& [n, line] : lines) k.lines[n] = line;
  search::prepare_keywords(k, blanks);
  return k;
}

// The codes 7, 1 and 2 come out as MUSICAL, OSCAR and PG, and the two flags as NO and YES, so a
// case can tell a match on a name from one on a code. The description text stands on the ninth and
// last description line, which shows that the search reaches the end of them.
const Fields kTopHat = {{store::kTitle, "Top Hat"},
                        {store::kYear, "1935"},
                        {store::kCategory, "7"},
                        {store::kMaleLead, "Astaire, Fred"},
                        {store::kFemaleLead, "Rogers, Ginger"},
                        {store::kAwards, "1"},
                        {store::kRated, "2"},
                        {store::kVideo, "N"},
                        {store::kFirstDescription + 8, "Irving Berlin songs"},
                        {store::kHotList, "Y"}};

// Runs each set of lines against the same entry text and compares the verdict. A Select group
// passes when one line has all its terms in the text; a Reject line then overrules it. With no
// Select line that counts, the Reject lines decide alone, which is why a Select line of blanks
// matches while a lone "+" does not.
TEST(KeywordRules, SelectAndRejectLinesAsTheUserWritesThem) {
  // Some cases rest on exact blanks. The title field is 37 wide and TOP HAT takes 7, so 30 blanks
  // of padding and the one before the next field stand between HAT and 1935. In " NO+ YES" the
  // blank after the "+" is dropped, but the one that opens the line stays part of its term.
  // "IRVING  BERLIN" fails because the two blanks inside the term are kept and the entry has one.
  const struct {
    const char* what;
    std::vector<std::pair<int, std::string>> lines;  // upper case, as the screen leaves them
    bool match;
  } cases[] = {
      {"one word", {{1, "ASTAIRE"}}, true},
      {"the help example, blanks around the +", {{1, "ASTAIRE + ROGERS"}}, true},
      {"the same words without blanks", {{1, "ASTAIRE+ROGERS"}}, true},
      {"blanks around a leading and a trailing +", {{1, " + ASTAIRE  + "}}, true},
      {"blanks inside a term stay part of it", {{1, "IRVING BERLIN + TOP HAT"}}, true},
      {"... and must be there", {{1, "IRVING  BERLIN + TOP HAT"}}, false},
      {"one missing word fails the line", {{1, "ASTAIRE+KELLY"}}, false},
      {"either line", {{1, "KELLY"}, {6, "ROGERS+ASTAIRE"}}, true},
      {"neither line", {{1, "KELLY"}, {2, "CHARISSE"}}, false},
      {"one word between a leading and a trailing +", {{1, "+ASTAIRE+"}}, true},
      {"an empty term always occurs", {{1, "ASTAIRE++ROGERS"}}, true},
      {"a line that is only + is passed over", {{1, "+"}}, false},
      {"... and another line may still select", {{1, "+"}, {2, "HAT"}}, true},
      {"a Reject line alone keeps what lacks it", {{7, "KELLY"}}, true},
      {"a Reject line alone drops what has it", {{12, "BERLIN"}}, false},
      {"selected, then rejected", {{1, "ASTAIRE"}, {8, "ROGERS"}}, false},
      {"selected, not rejected", {{1, "ASTAIRE"}, {8, "KELLY"}}, true},
      {"a + in a Reject line is its own character", {{7, "ASTAIRE+ROGERS"}}, true},
      {"category, awards and rating by their names", {{1, "MUSICAL+OSCAR+PG"}}, true},
      {"not by their codes", {{1, "ASTAIRE+7"}}, false},
      {"the cassette flag as NO, the Hot List flag as YES", {{1, " NO+ YES"}}, true},
      {"a description line", {{1, "IRVING BERLIN"}}, true},
      {"a term across two fields", {{1, "HAT" + std::string(30, ' ') + " 1935"}}, true},
      {"a Select line of blanks is no line", {{1, "   "}}, true},
      {"a Reject line of blanks is no line", {{1, "ASTAIRE"}, {9, "  "}}, true},
  };
  // Built once for the whole table, since matching only reads it.
  const std::string text = entry_text(kTopHat);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(search::keywords_match(keywords(c.lines), text), c.match);
  }
  // The star search's own line keeps its blanks: a first name looked for as a word's start, and
  // a term that ends with a blank missing the comma after the last name.
  const auto kept = search::PlusBlanks::kKept;
  EXPECT_TRUE(search::keywords_match(keywords({{1, "ASTAIRE+ FRED"}}, kept), text));
  // RED does stand inside FRED, but with no blank before it. Had the blank been dropped, the term
  // would be RED and this line would match.
  EXPECT_FALSE(search::keywords_match(keywords({{1, "ASTAIRE+ RED"}}, kept), text));
  EXPECT_FALSE(search::keywords_match(keywords({{1, "ASTAIRE + FRED"}}, kept), text));
}

// Both sides are in capitals: words typed in small letters find an entry stored in either.
TEST(KeywordRules, SmallAndCapitalLettersAlike) {
  search::Keywords k;
  k.lines[1] = "astaire+Rogers";
  // prepare_keywords copies the letters as they are, so the caller has to raise the lines first;
  // the entry text is already in capitals when it is built.
  text::key_upper_case(k.lines[1]);
  search::prepare_keywords(k, search::PlusBlanks::kDropped);
  // The stored case of the name varies while the prepared keywords stay the same, so one
  // preparation serves all three entries.
  for (const char* lead : {"Astaire, Fred", "ASTAIRE, FRED", "astaire, fred"}) {
    SCOPED_TRACE(lead);
    EXPECT_TRUE(search::keywords_match(
        k, entry_text({{store::kMaleLead, lead}, {store::kFemaleLead, "rogers, ginger"}})));
  }
}

// The same keywords match the entry throughout, so a change of verdict can come only from the
// criteria. Default criteria let the entry pass, and the Hot List filter passes it for its Y.
TEST(KeywordRules, TheFiltersComeFirst) {
  const std::string bytes = record_of({{store::kMaleLead, "Astaire, Fred"},
                                       {store::kLastSeen, "01/02/03"},
                                       {store::kHotList, "Y"}});
  const store::RecordView r{bytes};
  search::Keywords k = keywords({{1, "ASTAIRE"}});
  const app::Tables tables = app::build_tables();
  search::Criteria c;
  EXPECT_TRUE(search::keyword_test(tables, c, k, r));
  c.hot_list = true;
  EXPECT_TRUE(search::keyword_test(tables, c, k, r));
  // The entry has a last-seen date, so the never-seen filter turns it away although the Hot List
  // filter and the word ASTAIRE still accept it.
  c.never_seen = true;
  EXPECT_FALSE(search::keyword_test(tables, c, k, r));
}

}  // namespace
