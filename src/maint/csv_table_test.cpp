/*
 * Checks the CSV reader on whole texts and then the writer by reading its output back. records()
 * drives next() until it returns false, so the tests also cover how many records a text holds. The
 * cases mix the three kinds of line end, broken quoting and values at the limit of needing quotes.
 */
#include "maint/csv_table.h"

#include <gtest/gtest.h>

namespace {

std::vector<maint::CsvRecord> records(std::string_view text) {
  maint::CsvReader reader(text);
  std::vector<maint::CsvRecord> all;
  maint::CsvRecord r;
  while (reader.next(r)) all.push_back(r);
  return all;
}

using Values = std::vector<std::string>;

TEST(CsvReader, QuotedCommasQuotesAndLineBreaks) {
  const auto all = records(
      "Title,Director,Description\r\n"
      "\"Heat\",\"Mann, Michael\",\"One\r\ntwo\"\r\n"
      "\"Say \"\"hi\"\"\",,\"a\nb\rc\"\n"
      "last,,");
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[0].values, (Values{"Title", "Director", "Description"}));
  EXPECT_EQ(all[1].values, (Values{"Heat", "Mann, Michael", "One\ntwo"}));
  EXPECT_EQ(all[2].values, (Values{"Say \"hi\"", "", "a\nb\nc"}));
  EXPECT_EQ(all[3].values, (Values{"last", "", ""}));
  // Each record and each value knows the line it starts on.
  EXPECT_EQ(all[1].line, 2);
  EXPECT_EQ(all[2].line, 4);
  EXPECT_EQ(all[2].lines, (std::vector<int>{4, 4, 4}));
  EXPECT_EQ(all[3].line, 7);
  for (const auto& r : all) EXPECT_EQ(r.fault, "") << r.line;
}

TEST(CsvReader, BrokenQuotingIsToldWithItsPlace) {
  struct Case {
    std::string text;
    std::string fault;
    Values values;
  };
  const Case cases[] = {
      {"a,b\"c,d\n", "line 1, column 2: a double quote in a value that is not enclosed in double "
                     "quotes", {"a", "b\"c", "d"}},
      {"\"a\"x,b\n", "line 1, column 1: text after the double quote that closes the value",
       {"ax", "b"}},
      {"a,\"b\nc", "line 2, column 2: the quoted value that starts on line 1 does not end",
       {"a", "b\nc"}},
  };
  for (const Case& c : cases) {
    const auto all = records(c.text);
    ASSERT_EQ(all.size(), 1u) << c.text;
    EXPECT_EQ(all[0].fault, c.fault) << c.text;
    EXPECT_EQ(all[0].values, c.values) << c.text;
  }
  // The record after a broken one is read as it stands.
  const auto all = records("a\"b\nc,d\n");
  // A quote in the middle of a plain value opens nothing, so the LF after it still ends the
  // record.
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1].values, (Values{"c", "d"}));
  EXPECT_EQ(all[1].fault, "");
}

TEST(CsvWriter, QuotesOnlyWhatNeedsItAndReadsBack) {
  const Values values = {"plain", "", "Mann, Michael", "Say \"hi\"", "one\ntwo", "cr\rlf", " lead"};
  std::string text;
  for (const std::string& v : values) {
    // The first value must not be empty: the text would still be empty at the second value and the
    // comma between them would be left out.
    if (!text.empty()) text += ',';
    maint::append_csv_value(text, v);
  }
  EXPECT_EQ(text, "plain,,\"Mann, Michael\",\"Say \"\"hi\"\"\",\"one\ntwo\",\"cr\rlf\", lead");
  const auto all = records(text);
  ASSERT_EQ(all.size(), 1u);
  Values want = values;
  want[5] = "cr\nlf";  // a line end inside a value is read as LF
  EXPECT_EQ(all[0].values, want);
}

}  // namespace
