/*
 * Checks the export line character by character, and the two import formats through entries_of,
 * which drives the splitter and the gatherer as an import does: feed and take for each piece, then
 * both finish calls. The texts are built in memory, so no file is needed. Generated values name
 * their entry and field, E2F3 being field 3 of entry 2, so that a misplaced line shows in the
 * failed comparison.
 */
#include "maint/text_file_entries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using maint::EntryGatherer;
using maint::LineSplitter;
using maint::TextFormat;
using store::RecordBuffer;

// The entries of a whole text, fed in pieces of `piece` bytes as the import reads it.
std::vector<RecordBuffer> entries_of(const std::string& text, TextFormat format,
                                     std::size_t piece = 778) {
  LineSplitter splitter;
  EntryGatherer gatherer(format);
  std::vector<RecordBuffer> entries;
  // No further piece is fed once byte 26 has been met; substr shortens the last piece to what is
  // left.
  for (std::size_t at = 0; at < text.size() && !splitter.ended(); at += piece) {
    std::vector<std::string> lines;
    splitter.feed(std::string_view(text).substr(at, piece), lines);
    for (const std::string& line : lines) gatherer.take(line, entries);
  }
  std::vector<std::string> last;
  // The splitter is finished before the gatherer, because an unfinished last line still belongs to
  // the entry that the gatherer then closes. After an end mark the splitter has already handed out
  // its line, and this call adds nothing.
  splitter.finish(last);
  for (const std::string& line : last) gatherer.take(line, entries);
  gatherer.finish(entries);
  return entries;
}

std::string lines(const std::vector<std::string>& each, const std::string& end = "\r\n") {
  std::string text;
  for (const std::string& l : each) text += l + end;
  return text;
}

// Lines "F1" .. "F23" of one standard entry, numbered n.
std::vector<std::string> standard_entry(int n) {
  std::vector<std::string> out;
  for (int f = 1; f <= 23; ++f) out.push_back("E" + std::to_string(n) + "F" + std::to_string(f));
  return out;
}

// Adds whole entries until there are enough lines, then drops the surplus: 50 lines take three
// entries, 69 lines, of which the last 19 are cut off.
std::string standard_text(int lines_wanted, const std::string& end = "\r\n") {
  std::vector<std::string> all;
  for (int n = 1; static_cast<int>(all.size()) < lines_wanted; ++n)
    for (const std::string& l : standard_entry(n)) all.push_back(l);
  all.resize(lines_wanted);
  return lines(all, end);
}

TEST(ExportLine, QuotesEveryFieldWithoutTrailingBlanksAndEndsWithCrLf) {
  RecordBuffer b;
  b.field[store::kTitle] = "ABC   ";
  b.field[store::kYear] = "1950";
  b.field[store::kDirector] = "HAWKS, HOWARD";
  b.field[store::kHotList] = "N";
  b.field[store::kFirstDescription] = "A LINE WITH BLANKS AFTER IT     ";
  std::string empty_ones;
  // Ten empty values for fields 4 to 13, and below eight for the description lines after the
  // first; with the five filled fields that makes 23.
  for (int f = store::kCategory; f < store::kFirstDescription; ++f) empty_ones += "\"\",";
  std::string more_empty;
  for (int f = store::kFirstDescription + 1; f < store::kHotList; ++f) more_empty += "\"\",";
  // Awards, the seventh field, among the empty ones: "" in its place.
  EXPECT_EQ(maint::export_line(b), "\"ABC\",\"1950\",\"HAWKS, HOWARD\"," + empty_ones +
                                       "\"A LINE WITH BLANKS AFTER IT\"," + more_empty +
                                       "\"N\"\r\n");
}

// A double quote an import of an earlier version stored would end its value early: it goes out
// as an apostrophe, and the line stays 23 quoted values.
TEST(ExportLine, ADoubleQuoteOnTheDiskGoesOutAsAnApostrophe) {
  RecordBuffer b;
  b.field[store::kTitle] = "THE \"QUOTED\" FILM";
  // A value that is nothing but a double quote must keep its place as a value of one apostrophe.
  b.field[store::kFirstDescription] = "\"";
  b.field[store::kHotList] = "Y";
  const std::string line = maint::export_line(b);
  EXPECT_TRUE(line.starts_with("\"THE 'QUOTED' FILM\",\"\",")) << line;
  EXPECT_NE(line.find(",\"'\","), std::string::npos) << line;
  // Two quotes around each of the 23 values and none inside them: 46.
  EXPECT_EQ(std::count(line.begin(), line.end(), '"'), 2 * 23) << line;
}

TEST(StandardText, EveryTwentyThreeLinesAreAnEntryAndTheRestAShortOne) {
  struct Case {
    int lines;
    std::size_t entries;
  };
  // 46 lines are two full entries. 50 lines leave four over and 1 line is a lone title; these
  // short entries come out only through the gatherer's finish.
  for (Case c : {Case{46, 2}, Case{50, 3}, Case{23, 1}, Case{1, 1}}) {
    SCOPED_TRACE(c.lines);
    const auto got = entries_of(standard_text(c.lines), TextFormat::kStandard);
    ASSERT_EQ(got.size(), c.entries);
    EXPECT_EQ(got[0].field[store::kTitle], "E1F1");
    EXPECT_EQ(got[0].field[store::kHotList], c.lines >= 23 ? "E1F23" : "");
  }
  const auto fifty = entries_of(standard_text(50), TextFormat::kStandard);
  EXPECT_EQ(fifty[2].field[store::kDirector], "E3F3");
  EXPECT_EQ(fifty[2].field[store::kCategory], "E3F4");
  EXPECT_EQ(fifty[2].field[5], "");
}

// Files made on Linux (LF), a last line without its end, an end-of-text byte, empty lines at the
// end and entries of nothing but empty lines give the same two entries, read in pieces of any
// size (a CR LF cut between two pieces too).
TEST(StandardText, LineEndsEndOfTextMarkAndEmptyLinesMakeNoJunkEntries) {
  const std::string crlf = standard_text(46);
  // The 23 empty lines fill a whole entry, which is dropped at its last line; the three empty
  // lines leave a part entry, which finish drops.
  const std::string cases[] = {
      crlf,
      standard_text(46, "\n"),
      crlf.substr(0, crlf.size() - 2),
      crlf + "\x1a",
      crlf + "\x1a" + "GARBAGE\r\nMORE\r\n",
      crlf + "\r\n\r\n\r\n",
      crlf + lines(std::vector<std::string>(23, "")) + "\r\n",
      crlf + lines(std::vector<std::string>(23, "   ")),
  };
  for (const std::string& text : cases) {
    for (std::size_t piece : {778u, 1u, 7u}) {
      SCOPED_TRACE(testing::Message()
                   << "piece " << piece << ": " << text.substr(text.size() - 12));
      const auto got = entries_of(text, TextFormat::kStandard, piece);
      ASSERT_EQ(got.size(), 2u);
      EXPECT_EQ(got[1].field[store::kTitle], "E2F1");
      EXPECT_EQ(got[1].field[store::kHotList], "E2F23");
    }
  }
}

TEST(StandardText, LinesAreTakenAsTheyStandAndAVeryLongOneIsCut) {
  std::vector<std::string> each = standard_entry(1);
  each[0] = "  LEADING AND TRAILING  ";
  // The characters past kLongestLine must vanish and not spill into the next field: the director
  // still gets the third line.
  each[1] = std::string(5000, 'X');
  const auto got = entries_of(lines(each), TextFormat::kStandard);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].field[store::kTitle], "  LEADING AND TRAILING  ");
  EXPECT_EQ(got[0].field[store::kYear].size(), LineSplitter::kLongestLine);
  EXPECT_EQ(got[0].field[store::kDirector], "E1F3");
}

TEST(BackslashText, ABackslashLineStartsAnEntryOfATitleAndItsDescription) {
  const auto got =
      entries_of(lines({"\\", "TITLE A", "LINE ONE", "\\", "TITLE B"}), TextFormat::kBackslash);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].field[store::kTitle], "TITLE A");
  EXPECT_EQ(got[0].field[store::kFirstDescription], "LINE ONE");
  EXPECT_EQ(got[1].field[store::kTitle], "TITLE B");
  EXPECT_EQ(got[1].field[store::kFirstDescription], "");
  // The fields from year to id have no line in this format, so they stay as the cleared buffer
  // left them.
  for (const RecordBuffer& b : got)
    for (int f = store::kYear; f <= store::kId; ++f) EXPECT_EQ(b.field[f], "");
}

// No backslash line occurs in this text. The title, nine description lines and the letter make 11
// lines, which completes the entry, so the twelfth line is taken as the next title.
TEST(BackslashText, ElevenLinesAfterATitleFillItAndTheLastStartsTheNextEntry) {
  std::vector<std::string> each = {"FIRST"};
  for (int k = 1; k <= 9; ++k) each.push_back("D" + std::to_string(k));
  each.push_back("Y");
  each.push_back("SECOND");
  const auto got = entries_of(lines(each, "\n"), TextFormat::kBackslash);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].field[store::kFirstDescription], "D1");
  EXPECT_EQ(got[0].field[store::kLastDescription], "D9");
  EXPECT_EQ(got[0].field[store::kHotList], "Y");
  EXPECT_EQ(got[1].field[store::kTitle], "SECOND");
}

TEST(BackslashText, EmptyEntriesAndTrailingEmptyLinesMakeNone) {
  // A backslash line followed by another, or by empty lines only, makes an entry with nothing in
  // it. The one with a blank after it counts as a backslash line too, since trailing blanks are
  // trimmed before the comparison.
  const auto got = entries_of(lines({"\\", "\\", "ONLY", "", "\\", "", "\\ ", "", ""}) + "\x1a",
                              TextFormat::kBackslash);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].field[store::kTitle], "ONLY");
}

}  // namespace
