/*
 * Runs the print formats through a real PrintJob and Pages into a captured printer, and checks
 * both the bytes and the page line count. Long layouts are compared with golden files, short ones
 * line by line. The count matters as much as the text, because the page check breaks pages from
 * it: a line printed but not counted would move each later break. Page settings and context are
 * therefore set before the first line is printed.
 */
#include "print/print_formats.h"

#include <gtest/gtest.h>

#include "entries/list_line.h"
#include "print/print_testing.h"

namespace print {
namespace {

using print_testing::expect_golden_print;
using print_testing::printed_lines;
using print_testing::PrintProgram;

// One entry in a print run, with its number in front when asked, from the run start on.
std::string printed(PrintProgram& p, int format, const store::RecordBuffer& entry,
                    bool number = false, int* count = nullptr) {
  // The job comes first because Pages keeps a reference to it. The bytes are complete at the
  // return, since each line is sent when it ends and not when the job goes away.
  PrintJob job(p.app);
  Pages pages(p.app, job, p.context(format));
  pages.run_start();
  // The prefix leaves its line open, so it has to stand directly before the entry, whose first
  // text continues that line.
  if (number) entry_number_prefix(pages);
  print_entry(pages, entry);
  if (count) *count = pages.line_count;
  return p.printer.bytes();
}

TEST(PrintFormats, EntryFormatOfAFiledEntryWithItsNumber) {
  PrintProgram p;
  int count = 0;
  expect_golden_print(printed(p, kEntryFormat, print_testing::filed_entry(), true, &count),
                      "entry_format_filed");
  EXPECT_EQ(count, 5 + 24);  // the top margin, then one line each: nothing below is skipped
}

TEST(PrintFormats, EntryFormatOfATypedEntrySkipsItsEmptyFields) {
  PrintProgram p;
  int count = 0;
  expect_golden_print(printed(p, kEntryFormat, print_testing::typed_entry(), false, &count),
                      "entry_format_typed");
  // The fixture fills 14 fields; the "Description" heading, which prints with or without text
  // below it, makes 15.
  EXPECT_EQ(count, 5 + 15);
}

TEST(PrintFormats, EvaluationFormOfAFiledEntryAndABlankOne) {
  PrintProgram p;
  int count = 0;
  expect_golden_print(printed(p, kEvaluationForm, print_testing::filed_entry(), false, &count),
                      "evaluation_form_filed");
  EXPECT_EQ(count, 5 + 2 + 13 + 6 + 1 + 9);
  PrintProgram blank;
  expect_golden_print(printed(blank, kEvaluationForm, store::RecordBuffer()),
                      "evaluation_form_blank");
}

TEST(PrintFormats, CodesWithoutANameAndOtherYesNoValuesPrintAsNothing) {
  PrintProgram p;
  store::RecordBuffer e;
  e.field[store::kTitle] = "X";
  // Codes are looked up one by one: 1 and 3 have names, while Z and the blank drop out without
  // leaving a comma behind.
  e.field[store::kCategory] = "1Z3 ";
  e.field[store::kAwards] = "0";
  e.field[store::kRated] = "C";
  e.field[store::kVideo] = "y";
  e.field[store::kHotList] = "?";
  std::vector<std::string> lines = printed_lines(printed(p, kEntryFormat, e));
  // Skips the five lines of top margin. A field that holds an unnamed code still gets its label,
  // filled with blanks up to the value column; only an empty field loses its line.
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 5, lines.end()),
            (std::vector<std::string>{"    Title:       X", "    Category:    Adventure, Drama",
                                      "    Awards:      ", "    Rated:       ", "    Video:       ",
                                      "    Hot List:    ", "    Description"}));
}

// The entry's first label starts at column 5. "123." fills columns 1 to 4 and still fits, "1234."
// reaches column 5 and pushes the label on. The evaluation form's heading starts further right, so
// even "12345." leaves it in place.
TEST(PrintFormats, EntryNumberPrefixAndTheLinesItTakes) {
  struct Case {
    int number;
    int format;
    std::vector<std::string> first_lines;
  } cases[] = {
      {7, kEntryFormat, {"7.  Title:       X"}},
      {123, kEntryFormat, {"123.Title:       X"}},
      {1234, kEntryFormat, {"1234.", "    Title:       X"}},  // the pushed line counts too
      {7, kEvaluationForm, {"7.                 VIDEO EVALUATION FORM"}},
      {12345, kEvaluationForm, {"12345.             VIDEO EVALUATION FORM"}},
  };
  for (const Case& c : cases) {
    PrintProgram p;
    p.app.print.settings.entries_per_page = 'O';  // no top margin
    store::RecordBuffer e;
    e.field[store::kTitle] = "X";
    PrintJob job(p.app);
    Pages pages(p.app, job, p.context(c.format));
    // Set on the Pages object, which holds its own copy of the context.
    pages.context.entry_number = c.number;
    entry_number_prefix(pages);
    print_entry(pages, e);
    std::vector<std::string> lines = printed_lines(p.printer.bytes());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + c.first_lines.size()),
              c.first_lines)
        << c.number;
    // Compares with all the lines printed, so a pushed line that went uncounted would show here.
    EXPECT_EQ(pages.line_count, static_cast<int>(lines.size())) << c.number;
  }
}

TEST(PrintFormats, LineListingIsTheListLineFromColumnThreeAndNumbersPushItOn) {
  struct Case {
    int field;
    int number;  // 0: no prefix
    std::vector<std::string> lines;
  };
  const store::RecordBuffer e = print_testing::filed_entry();
  PrintProgram tables;
  // The expected text comes from list_line itself, so these cases test where the line is placed
  // and not its layout. "7." ends just before column 3; "12." is one character too long.
  auto line = [&](int field) { return entries::list_line(tables.app.tables, field, e); };
  const Case cases[] = {
      {store::kTitle, 0, {"  " + line(store::kTitle)}},
      {store::kDirector, 0, {"  " + line(store::kDirector)}},
      {store::kTitle, 7, {"7." + line(store::kTitle)}},
      {store::kTitle, 12, {"12.", "  " + line(store::kTitle)}},  // the pushed line counts
  };
  for (const Case& c : cases) {
    PrintProgram p;
    p.app.print.settings.entries_per_page = 'O';
    PrintJob job(p.app);
    Pages pages(p.app, job, p.context(kLineListing));
    pages.context.list_field = c.field;
    pages.context.entry_number = c.number;
    if (c.number) entry_number_prefix(pages);
    print_entry(pages, e);
    EXPECT_EQ(printed_lines(p.printer.bytes()), c.lines) << c.field << " " << c.number;
    EXPECT_EQ(pages.line_count, static_cast<int>(c.lines.size()));
  }
  // A literal check of the layout: the title takes offsets 0 to 36, and the year starts at 38.
  EXPECT_EQ(line(store::kTitle).substr(38, 4), "1956");
}

TEST(PrintFormats, PageHeadingAndEntryRangeLine) {
  PrintProgram p;
  PrintJob job(p.app);
  Pages pages(p.app, job, p.context(kEntryFormat));
  pages.context.order_name = "Entry Number";
  page_heading(pages);
  entry_range_line(pages, 1, 10);
  expect_golden_print(p.printer.bytes(), "page_heading_and_range");
  // Two lines, each with a blank one after it. There is no run_start here, so no top margin is in
  // the count.
  EXPECT_EQ(pages.line_count, 4);
}

TEST(PrintFormats, EntryFormatBreaksThePageWhereTheCountSays) {
  // With a 25-line page the break follows the 15th line of the entry ("Description"), which
  // brings the count to 20, and the entry goes on after the next page's top margin.
  PrintProgram p;
  // At count 19 there are 6 lines left and the page goes on; at 20 there are 5 and it breaks.
  p.app.print.settings.lines_per_page = 25;
  int count = 0;
  std::vector<std::string> lines =
      printed_lines(printed(p, kEntryFormat, print_testing::filed_entry(), false, &count));
  // A full page of 25, the next top margin of 5, and the 9 lines left of the entry's 24.
  ASSERT_EQ(lines.size(), 25u + 5 + 9);
  EXPECT_EQ(lines[19], "    Description");
  // Five filler lines end the first page, and five of top margin open the second.
  for (int i = 20; i < 30; ++i) EXPECT_EQ(lines[i], "") << i;
  EXPECT_EQ(lines[30], "    " + print_testing::filed_entry().field[store::kFirstDescription]);
  EXPECT_EQ(count, 5 + 9);
  EXPECT_EQ(print_testing::lines_before_page_ends(p.printer), (std::vector<int>{25}));
}

}  // namespace
}  // namespace print
