/*
 * Runs PrintJob against a printer double that records the bytes, the offsets of page ends and the
 * number of ended jobs. Text goes in through at() or add() and reaches the printer at end_line(),
 * so the expected bytes are compared after the line has ended. The error window cases make the
 * double refuse a set number of times and answer the window with a scripted key, Return or Esc.
 */
#include "print/print_job.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/keys.h"
#include "print/print_testing.h"

namespace print {
namespace {

using print_testing::PrintProgram;

TEST(PrintJob, TextPlacedByColumn) {
  struct Case {
    const char* what;
    std::function<int(PrintJob&)> print;  // returns the lines end_line says it took
    std::string bytes;
    int lines;
  } cases[] = {
      {"blanks up to the column",
       [](PrintJob& j) {
         // On an empty line column 5 needs four blanks in front of the text.
         j.at(5, "Title:");
         return j.end_line();
       },
       "    Title:\r\n", 1},
      {"the next column of the line",
       [](PrintJob& j) {
         j.at(5, "Title:");
         // "Title:" takes columns 5 to 10, so seven blanks (11 to 17) lead up to column 18.
         j.at(18, "X");
         return j.end_line();
       },
       "    Title:       X\r\n", 1},
      {"right where the line stands",
       [](PrintJob& j) {
         j.at(1, "123.");
         j.at(5, "Title:");
         return j.end_line();
       },
       "123.Title:\r\n", 1},
      {"past the column: the next line",
       [](PrintJob& j) {
         // "1234." takes columns 1 to 5 and the line then stands at 6, one past the column asked
         // for next; "123." above stops at 4 and still fits.
         j.at(1, "1234.");
         j.at(5, "Title:");
         return j.end_line();
       },
       "1234.\r\n    Title:\r\n", 2},
      {"text after text",
       [](PrintJob& j) {
         j.add("a");
         j.add("b");
         return j.end_line();
       },
       "ab\r\n", 1},
      {"an empty text at a column still fills",
       [](PrintJob& j) {
         j.at(5, "Video:");
         j.at(18, "");
         return j.end_line();
       },
       "    Video:       \r\n", 1},
      {"column 0 is column 1",
       [](PrintJob& j) {
         j.at(0, "x");
         return j.end_line();
       },
       "x\r\n", 1},
  };
  for (const Case& c : cases) {
    PrintProgram p;
    PrintJob job(p.app);
    EXPECT_EQ(c.print(job), c.lines) << c.what;
    EXPECT_EQ(p.printer.bytes(), c.bytes) << c.what;
  }
}

TEST(PrintJob, PageBreakTellsThePrinterWithItsFiller) {
  PrintProgram p;
  PrintJob job(p.app);
  job.at(1, "A");
  job.end_line();
  job.page_break(2);
  job.blank_lines(1);
  EXPECT_EQ(p.printer.bytes(), "A\r\n\r\n\r\n\r\n");
  // The offset is 3 bytes of "A" with its line end plus two filler lines of 2 bytes; the blank
  // line sent afterwards belongs to the next page.
  EXPECT_EQ(p.printer.page_ends, (std::vector<std::size_t>{7}));
}

TEST(PrintJob, PrinterNotRespondingRetriesOrGivesTheJobUp) {
  for (bool retry : {true, false}) {
    PrintProgram p;
    PrintJob job(p.app);
    job.at(1, "one");
    job.end_line();
    // Set after "one" has gone out, so that the refusal meets "two".
    p.printer.refusals = 1;
    HeadlessRun shown = p.run(
        [&](print::Program&) {
          job.at(1, "two");
          job.end_line();
          job.page_break(1);
          job.at(1, "three");
          job.end_line();
        },
        {retry ? keys::kReturn : keys::kEsc});
    EXPECT_TRUE(shown.showed(1, "The printer is not responding.  Please turn it on."));
    EXPECT_EQ(job.stopped(), !retry);
    EXPECT_EQ(p.printer.bytes(), retry ? "one\r\ntwo\r\n\r\nthree\r\n" : "one\r\n");
    EXPECT_EQ(job.end(), 0);  // a job given up is ended all the same
    EXPECT_EQ(p.printer.jobs, 1);
  }
}

TEST(PrintJob, EndNotTakenRetriesOrGivesUp) {
  for (bool retry : {true, false}) {
    PrintProgram p;
    p.printer.end_refusals = 1;
    // Starts as a failure value, so that a 0 below must come from end().
    int status = -1;
    HeadlessRun shown = p.run(
        [&](print::Program& app) {
          PrintJob job(app);
          job.at(1, "one");
          job.end_line();
          status = job.end();
        },
        {retry ? keys::kReturn : keys::kEsc});
    EXPECT_TRUE(shown.showed(5, "Press <Return> to try again or <Esc> to cancel: "));
    EXPECT_EQ(status == 0, retry);
    // The job was destroyed inside the run. Its single refusal was used up by then, so a second
    // attempt from the destructor would have shown as one job more in either case.
    EXPECT_EQ(p.printer.jobs, retry ? 1 : 0);  // not ended twice by going away
  }
}

TEST(PrintJob, EndedWhenItGoesAwayUnended) {
  PrintProgram p;
  {
    PrintJob job(p.app);
    job.at(1, "one");
    job.end_line();
  }
  EXPECT_EQ(p.printer.jobs, 1);
}

}  // namespace
}  // namespace print
