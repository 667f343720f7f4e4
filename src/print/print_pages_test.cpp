/*
 * Checks the page arithmetic of Pages from the bytes and page ends the printer double records.
 * Each case builds a program, a job and a Pages on top of both, sets the page size, then either
 * prints numbered lines through the page check or puts line_count where it wants it and calls one
 * step. Numbered lines make it visible which text landed on which page, and line_count is compared
 * as well, since the next break depends on it.
 */
#include "print/print_pages.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "print/print_testing.h"

namespace print {
namespace {

using print_testing::lines_before_page_ends;
using print_testing::printed_lines;
using print_testing::PrintProgram;

// Writes the working values directly and leaves the setting texts alone, so applying the settings
// afterwards would undo it.
void set_page(print::Program& app, int lines, int top, int bottom) {
  Settings& s = app.print.settings;
  s.lines_per_page = lines;
  s.top_margin = top;
  s.bottom_margin = bottom;
}

std::string blank_lines(int n) {
  std::string bytes;
  for (int i = 0; i < n; ++i) bytes += "\r\n";
  return bytes;
}

// Counted lines "1", "2", ... each followed by the page check, as the formats print them.
void print_checked_lines(Pages& pages, int n) {
  // Stops as soon as the paper prompt is refused, as a format has to.
  for (int i = 1; i <= n && !pages.ended(); ++i) {
    pages.job.at(1, std::to_string(i));
    pages.checked_line();
  }
}

TEST(Pages, RunStartPrintsTheTopMarginOnlyForSeveralEntriesToThePrinter) {
  struct Case {
    char entries_per_page;
    bool to_printer;
    int blank_lines;
  } cases[] = {{'M', true, 5}, {'O', true, 0}, {'M', false, 0}};
  for (const Case& c : cases) {
    PrintProgram p;
    p.app.print.settings.entries_per_page = c.entries_per_page;
    PrintJob job(p.app);
    PrintContext context = p.context(kEntryFormat);
    context.to_printer = c.to_printer;
    Pages pages(p.app, job, context);
    // A count left over from earlier printing, to show that run_start resets it even where it
    // prints no margin.
    pages.line_count = 40;
    pages.run_start();
    EXPECT_EQ(pages.line_count, c.blank_lines) << c.entries_per_page << c.to_printer;
    EXPECT_EQ(p.printer.bytes(), blank_lines(c.blank_lines)) << c.entries_per_page;
  }
}

TEST(Pages, EveryPageHasItsLinesAndEndsWhereThePrinterIsTold) {
  struct Case {
    int lines, top, bottom;
    int text_lines;  // on every page
  } cases[] = {
      {66, 5, 5, 56},  // the break follows the line that brings the count to 61
      {11, 5, 5, 1},   // the smallest page these margins accept
      {3, 1, 1, 1},    // the smallest page of all
      {20, 2, 1, 13},
  };
  for (const Case& c : cases) {
    PrintProgram p;
    set_page(p.app, c.lines, c.top, c.bottom);
    PrintJob job(p.app);
    Pages pages(p.app, job, p.context(kEntryFormat));
    pages.run_start();
    // The last line of the third page sets off the third break, so a fourth top margin is printed
    // too. For the 20-line page the break comes at count 15, which is 2 margin lines and 13 of
    // text, and 5 filler lines follow.
    print_checked_lines(pages, 3 * c.text_lines);
    EXPECT_EQ(lines_before_page_ends(p.printer),
              (std::vector<int>{c.lines, 2 * c.lines, 3 * c.lines}))
        << c.lines;
    std::vector<std::string> lines = printed_lines(p.printer.bytes());
    // Fatal on purpose: the loop below indexes into these lines.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(3 * c.lines + c.top)) << c.lines;
    for (int page = 0; page < 3; ++page) {
      int first = page * c.lines + c.top;
      EXPECT_EQ(lines[first], std::to_string(page * c.text_lines + 1)) << c.lines;
      EXPECT_EQ(lines[first + c.text_lines - 1], std::to_string((page + 1) * c.text_lines));
      EXPECT_EQ(lines[first + c.text_lines], "") << c.lines;
    }
    EXPECT_EQ(pages.line_count, c.top);
  }
}

TEST(Pages, NoPageCheckInASingleEntryPrintOrWithOneEntryToAPage) {
  // Each pass switches off a different half of the condition: first a single-entry print with 'M',
  // then a print run with 'O'.
  for (bool one_entry_a_page : {false, true}) {
    PrintProgram p;
    set_page(p.app, 11, 5, 5);
    if (one_entry_a_page) p.app.print.settings.entries_per_page = 'O';
    PrintJob job(p.app);
    Pages pages(p.app, job, p.context(kEntryFormat, one_entry_a_page));
    // Twenty lines on an 11-line page would break several times if the check were active.
    print_checked_lines(pages, 20);
    EXPECT_TRUE(p.printer.page_ends.empty());
    EXPECT_EQ(pages.line_count, 20);
  }
}

TEST(Pages, PauseAfterEachPageAsksForPaperInsteadOfFillingThePage) {
  for (bool go_on : {true, false}) {
    PrintProgram p;
    set_page(p.app, 11, 2, 2);
    p.app.print.settings.pause_each_page = 'Y';
    PrintJob job(p.app);
    Pages pages(p.app, job, p.context(kEntryFormat));
    screen::locate(p.app.screen, 23, 48);
    HeadlessRun shown = p.run(
        [&](print::Program&) {
          pages.run_start();
          print_checked_lines(pages, 6);
        },
        {go_on ? keys::kReturn : "X"});
    EXPECT_FALSE(shown.script_ended);
    // An empty line from the cursor's line on, then the prompt, while the key is read.
    EXPECT_TRUE(shown.showed(24, "Insert a new piece of paper and press <Return> to print,", 1));
    EXPECT_TRUE(shown.showed(25, "any other key to cancel: ", 1));
    EXPECT_EQ(p.terminal.beeps, 1);
    EXPECT_EQ(pages.ended(), !go_on);
    // 2 margin lines and 4 text lines, no filler; after Return the next page's margin and the
    // last two lines.
    std::vector<std::string> want = {"", "", "1", "2", "3", "4"};
    if (go_on) want.insert(want.end(), {"", "", "5", "6"});
    EXPECT_EQ(printed_lines(p.printer.bytes()), want);
    // The page end follows the sixth line directly: the user takes the paper out, so the 5 lines
    // left are not filled.
    EXPECT_EQ(lines_before_page_ends(p.printer), (std::vector<int>{6}));
  }
}

TEST(Pages, EndOfAPageWithOneEntryFillsItWithoutATopMargin) {
  struct Case {
    char pause;
    int count;
    int filler;
  } cases[] = {{'N', 7, 4}, {'N', 11, 0}, {'N', 14, 0}, {'Y', 7, 0}};
  // On an 11-line page a count of 7 gives 4 filler lines, 11 gives none, and 14 gives none instead
  // of a negative number.
  for (const Case& c : cases) {
    PrintProgram p;
    set_page(p.app, 11, 2, 2);
    p.app.print.settings.pause_each_page = c.pause;
    PrintJob job(p.app);
    Pages pages(p.app, job, p.context(kEntryFormat));
    // Set by hand without printing, so that the captured bytes are the filler alone.
    pages.line_count = c.count;
    pages.end_page();
    EXPECT_EQ(p.printer.bytes(), blank_lines(c.filler)) << c.count;
    // The printer is told of the page end even when there is nothing to fill.
    EXPECT_EQ(p.printer.page_ends.size(), 1u);
    EXPECT_EQ(pages.line_count, 0);
  }
}

TEST(Pages, TopMarginOfALineListingBringsItsHeading) {
  PrintProgram p;
  set_page(p.app, 20, 2, 2);
  PrintJob job(p.app);
  PrintContext context = p.context(kLineListing);
  context.list_field = store::kYear;
  Pages pages(p.app, job, context);
  // 17 of 20 lines used gives 3 filler lines; with the top margin of 2 that makes the five empty
  // lines in front of the heading.
  pages.line_count = 17;
  pages.page_break();
  EXPECT_EQ(printed_lines(p.printer.bytes()),
            (std::vector<std::string>{
                "", "", "", "", "",
                "  YEAR TITLE" + std::string(33, ' ') + "CATEGORY     RAT. STARS", ""}));
  EXPECT_EQ(pages.line_count, 4);  // the top margin and the heading
}

}  // namespace
}  // namespace print
