/*
 * Prints labels through the same print_entry call that a run uses and compares the lines the
 * printer received. The tests cover the default layouts against golden files, the split into text
 * and blank lines over a range of spacings, the print of a single entry, and codes that have no
 * name.
 */
#include "print/labels.h"

#include <gtest/gtest.h>

#include "print/print_formats.h"
#include "print/print_testing.h"

namespace print {
namespace {

using print_testing::expect_golden_print;
using print_testing::printed_lines;
using print_testing::PrintProgram;

// Two labels of the filed entry, one after the other, in a print run or a single-entry print.
std::vector<std::string> two_labels(PrintProgram& p, int format, bool in_run = true) {
  PrintJob job(p.app);
  Pages pages(p.app, job, p.context(format, in_run));
  // A count this high would show up as a changed number or a page end if labels went through the
  // page's line counting.
  pages.line_count = 60;  // labels neither count nor break the page
  for (int i = 0; i < 2; ++i) print_entry(pages, print_testing::filed_entry());
  EXPECT_EQ(pages.line_count, 60);
  EXPECT_TRUE(p.printer.page_ends.empty());
  return printed_lines(p.printer.bytes());
}

TEST(Labels, EdgeAndTopLabelsAtTheirDefaultSpacing) {
  for (int format : {kEdgeLabel, kTopLabel}) {
    PrintProgram p;
    two_labels(p, format);
    expect_golden_print(p.printer.bytes(), format == kEdgeLabel ? "edge_labels" : "top_labels");
  }
}

TEST(Labels, TextLinesAndBlankLinesAtEachSpacing) {
  struct Case {
    int format;
    int spacing;
    int text_lines;  // then blank lines up to the spacing
  } cases[] = {
      {kEdgeLabel, 2, 1}, {kEdgeLabel, 4, 3}, {kEdgeLabel, 5, 4},
      {kEdgeLabel, 9, 4}, {kTopLabel, 2, 1},  {kTopLabel, 3, 2},
      {kTopLabel, 7, 6},  {kTopLabel, 9, 6},  {kTopLabel, 99, 6},
  };
  for (const Case& c : cases) {
    PrintProgram p;
    Settings& s = p.app.print.settings;
    (c.format == kEdgeLabel ? s.edge_label_spacing : s.top_label_spacing) = c.spacing;
    std::vector<std::string> lines = two_labels(p, c.format);
    // Two labels must fill exactly twice the spacing, so the gap is printed after the last label
    // too.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(2 * c.spacing)) << c.spacing;
    // Text lines come first and blanks after: edge spacing 9 has text at 0 to 3 and blanks at 4 to
    // 8.
    for (int i = 0; i < c.spacing; ++i)
      EXPECT_EQ(lines[i].empty(), i >= c.text_lines) << c.format << " " << c.spacing << " " << i;
    EXPECT_EQ(lines[c.spacing], lines[0]);  // the next label starts its spacing further on
  }
}

// Outside a run just the text lines remain: three for each edge label and six for each top label
// at the default spacings.
TEST(Labels, SingleEntryPrintAddsNoBlankLines) {
  PrintProgram p;
  EXPECT_EQ(two_labels(p, kEdgeLabel, false).size(), 6u);
  PrintProgram top;
  EXPECT_EQ(two_labels(top, kTopLabel, false).size(), 12u);
}

TEST(Labels, CodesWithoutANamePrintAsNothing) {
  PrintProgram p;
  // Spacing 5 leaves room for all four lines; at 4 the rating line checked below would be cut.
  p.app.print.settings.edge_label_spacing = 5;
  store::RecordBuffer e = print_testing::filed_entry();
  e.field[store::kCategory] = "0";
  e.field[store::kRated] = "7";
  PrintJob job(p.app);
  Pages pages(p.app, job, p.context(kEdgeLabel, false));
  edge_label(pages, e);
  std::vector<std::string> lines = printed_lines(p.printer.bytes());
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[2], "MILES, VERA           ");
  // The missing name leaves three blanks in a row: one after the colon and two before Star Rating.
  EXPECT_EQ(lines[3], "Rated:   Star Rating: 5");
}

}  // namespace
}  // namespace print
