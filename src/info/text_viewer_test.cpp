/*
 * Drives the viewer with scripted keys and checks what remains: screen cells and colours, printed
 * bytes, ended jobs and beeps. The numbered lines let a row's text tell which part of the list is
 * on the page, and printed() builds the bytes expected on paper from the same list. Most tests are
 * tables of cases, each run in a fresh program so that beeps and jobs count from zero.
 */
#include "info/text_viewer.h"

#include <gtest/gtest.h>

#include "info/program.h"
#include "platform/keys.h"
#include "store/test_program.h"
#include "text/text.h"

using TestProgram = TestProgramOf<info::Program>;

namespace {

using screen_testing::role;
using Lines = std::vector<std::string>;

Lines numbered(int count) {
  Lines lines;
  for (int n = 1; n <= count; ++n) lines.push_back("Line " + std::to_string(n));
  return lines;
}

// Runs the viewer on the lines with the keys; the keys end before Esc, so the screen is the
// viewer's own.
HeadlessRun view(TestProgram& p, const Lines& lines, const std::vector<std::string>& k) {
  HeadlessRun run = p.run(
      [&](info::Program& app) { info::view_text(app, lines, " How to start ", "Instruct. menu"); },
      k);
  // Guards the checks that follow: had a key closed the viewer, the script would not count as
  // ended.
  EXPECT_TRUE(run.script_ended);
  return run;
}

// Page row i (1..19) from the marker cell on, as many cells as asked (all 78 by default).
std::string page_row(const TestProgram& p, int i, int cells = 78) {
  return p.text(3 + i, 2, 1 + cells);
}

std::string printed(const Lines& lines) {
  std::string out;
  // The two spaces stand for the start at column 3.
  for (const std::string& l : lines) out += "  " + l + "\r\n";
  return out;
}

TEST(TextViewer, FirstPage) {
  TestProgram p;
  view(p, numbered(25), {});
  p.expect_golden("info/text_viewer_page");
  EXPECT_EQ(p.text(2, 34, 47), " How to start ") << p.dump();
  EXPECT_EQ(p.row(24),
            "    PgUp PgDn Home End to view, ↑ ↓  to highlight for marking, (B)egin mark,    ");
  EXPECT_EQ(p.text(25, 10, 72), "(E)nd mark, (P)rint marks, Print (A)ll, <Esc> to Instruct. menu");
  EXPECT_EQ(p.attr(24, 5), role(7));
  EXPECT_EQ(page_row(p, 1, 7), "↓Line 1");
  EXPECT_EQ(p.attr(4, 2), role(3));  // the cursor's marker cell
  // The text beside the marker stays ordinary: the highlight covers one cell, not the line.
  EXPECT_EQ(p.attr(4, 3), role(6));
  EXPECT_EQ(page_row(p, 19, 8), " Line 19");
  EXPECT_EQ(p.text(23, 1, 1), "╚");
  EXPECT_FALSE(p.app.screen.cursor_visible);
}

TEST(TextViewer, Paging) {
  struct Case {
    const char* what;
    int lines;
    std::vector<std::string> keys;
    int first_shown;  // the line on the page's first row
    int cursor_row;   // the page row of the highlighted marker cell
    int beeps;
  };
  const Case cases[] = {
      {"down to the page's end, then beep", 45, Lines(19, keys::kDown), 1, 19, 1},
      {"up at the first line beeps", 45, {keys::kUp, "8"}, 1, 1, 2},
      {"keypad down", 45, {"2", "2"}, 1, 3, 0},
      {"next page, cursor on its first line", 45, {keys::kPgDn}, 20, 1, 0},
      {"previous page, cursor on its last line", 45, {"3", "3", keys::kPgUp}, 20, 19, 0},
      {"last page", 45, {keys::kEnd}, 39, 7, 0},
      {"down stops at the text's end", 45, {"1", keys::kDown}, 39, 7, 1},
      {"PgDn on the last page beeps", 45, {"1", keys::kPgDn, keys::kEnd}, 39, 7, 2},
      {"home", 45, {keys::kEnd, "7"}, 1, 1, 0},
      {"exactly one page", 19, {keys::kPgDn, keys::kEnd}, 1, 1, 2},
      {"short text: nothing to page",
       12,
       {keys::kPgDn, keys::kPgUp, keys::kEnd, keys::kHome, "9", "1"},
       1,
       1,
       6},
      {"other keys beep", 45, {"x", keys::kLeft, keys::kReturn}, 1, 1, 3},
  };
  for (const Case& c : cases) {
    TestProgram p;
    view(p, numbered(c.lines), c.keys);
    EXPECT_EQ(p.text(4, 3, 11), text::fit("Line " + std::to_string(c.first_shown), 9)) << c.what;
    EXPECT_EQ(p.attr(3 + c.cursor_row, 2), role(3)) << c.what;
    EXPECT_EQ(p.terminal.beeps, c.beeps) << c.what;
  }
  TestProgram last;
  view(last, numbered(45), {keys::kEnd});
  EXPECT_EQ(page_row(last, 7, 8), "↑Line 45");
  EXPECT_EQ(page_row(last, 8), std::string(78, ' '));  // the rest of the page is cleared
}

TEST(TextViewer, MarksAtTheFirstAndLastLine) {
  const Lines lines = numbered(30);
  struct Case {
    const char* what;
    std::vector<std::string> keys;
    std::string page_markers;  // marker cells of the page's rows 1..3
    std::string printed;
  };
  const Case cases[] = {
      {"marks start on the first and last line, P prints all", {"P"}, "↓  ", printed(lines)},
      {"both marks on the first line", {"E", "P"}, "↕  ", printed({"Line 1"})},
      {"end mark on line 3", {"2", "2", "E", "P"}, "↓ ↑", printed({"Line 1", "Line 2", "Line 3"})},
      {"begin moved off the end's line", {"E", "2", "B", "P"}, "↑↓ ", ""},
      {"begin on the last line", {"1", "B", "7", "P"}, "   ", printed({"Line 30"})},
      {"begin after the end", {"2", "E", "2", "B", "P"}, " ↑↓", ""},
  };
  for (const Case& c : cases) {
    TestProgram p;
    view(p, lines, c.keys);
    EXPECT_EQ(p.text(4, 2, 2) + p.text(5, 2, 2) + p.text(6, 2, 2), c.page_markers) << c.what;
    EXPECT_EQ(p.printer.bytes(), c.printed) << c.what;
    EXPECT_EQ(p.printer.jobs, c.printed.empty() ? 0 : 1) << c.what;
    // A refused print gives one beep and starts no job; an accepted one gives a job and no beep.
    EXPECT_EQ(p.terminal.beeps, c.printed.empty() ? 1 : 0) << c.what;  // nothing to print
  }
  TestProgram p;
  view(p, lines, {keys::kEnd, "B", "E"});
  EXPECT_EQ(p.text(14, 2, 9), "↕Line 30");
  EXPECT_EQ(p.attr(14, 2), role(3));
}

TEST(TextViewer, EmptyTextOnlyPrintsAll) {
  TestProgram p;
  view(p, {},
       {keys::kDown, keys::kUp, keys::kPgDn, keys::kPgUp, keys::kEnd, keys::kHome, "B", "E", "P",
        "A"});
  // Ten keys, nine beeps: "A" alone is accepted without lines.
  EXPECT_EQ(p.terminal.beeps, 9);
  for (int i = 1; i <= 19; ++i) EXPECT_EQ(page_row(p, i), std::string(78, ' ')) << i;
  // Five empty lines, the title, two empty lines. Of the title's three leading spaces two come
  // from column 3 and one is its own.
  EXPECT_EQ(p.printer.bytes(), "\r\n\r\n\r\n\r\n\r\n   How to start \r\n\r\n\r\n");
  EXPECT_EQ(p.printer.jobs, 1);
  // Here Esc closes the viewer, so the run returns before the script counts as ended.
  EXPECT_FALSE(p.run([](info::Program& app) { info::view_text(app, {}, "t", "Entry display"); },
                     {keys::kEsc})
                   .script_ended);
}

TEST(TextViewer, LongLinesStopAtTheFrameAndPrintWhole) {
  // One character more than the 77 shown, the smallest overrun; the other line hides its words
  // from the 78th place on.
  const std::string full(78, 'x');
  const std::string longer = std::string(77, 'y') + "END OF A LONG LINE";
  TestProgram p;
  view(p, {full, longer}, {"P"});
  EXPECT_EQ(p.text(4, 3, 79), std::string(77, 'x'));
  EXPECT_EQ(p.text(5, 3, 79), std::string(77, 'y'));
  EXPECT_EQ(p.text(4, 80, 80) + p.text(5, 80, 80), "║║");
  EXPECT_EQ(p.text(6, 1, 10), "║         ");  // nothing ran on into the next row
  EXPECT_EQ(p.printer.bytes(), printed({full, longer}));
}

TEST(TextViewer, PrintAllPagesThePaper) {
  TestProgram p;
  const Lines lines = numbered(200);
  view(p, lines, {"A"});
  std::string want = "\r\n\r\n\r\n\r\n\r\n   How to start \r\n\r\n\r\n";
  int n = 0;
  auto text_lines = [&](int k) {
    // The limit of 200 cuts the last page short: 54 + 56 + 56 = 166 leaves 34 lines.
    for (int i = 0; i < k && n < 200; ++i) want += "  " + lines[n++] + "\r\n";
  };
  std::vector<std::size_t> page_ends;  // each gap of ten empty lines ends a page
  text_lines(54);
  while (n < 200) {
    for (int i = 0; i < 10; ++i) want += "\r\n";
    page_ends.push_back(want.size());
    text_lines(56);
  }
  EXPECT_EQ(p.printer.bytes(), want);
  // Checks that the breaks are reported at these places, which the bytes alone would not tell from
  // plain empty lines.
  EXPECT_EQ(p.printer.page_ends, page_ends);
  EXPECT_EQ(p.printer.jobs, 1);
}

TEST(TextViewer, PrinterErrorsGoThroughTheErrorWindow) {
  const Lines lines = numbered(45);
  // Not responding once: Return tries again and the page comes back as it was.
  TestProgram p;
  p.printer.refusals = 1;
  HeadlessRun run = view(p, lines, {keys::kPgDn, "2", "B", "P", keys::kReturn});
  EXPECT_TRUE(run.showed(1, "The printer is not responding.  Please turn it on.", 1));
  EXPECT_EQ(p.printer.bytes(), printed(Lines(lines.begin() + 20, lines.end())));
  EXPECT_EQ(p.printer.jobs, 1);
  EXPECT_EQ(page_row(p, 2, 8), "↓Line 21") << p.dump();
  EXPECT_EQ(p.attr(5, 2), role(3));
  EXPECT_EQ(p.text(25, 10, 21), "(E)nd mark, ");

  // Esc gives the print up: nothing more is sent and the job is ended.
  TestProgram q;
  q.printer.refusals = 1;
  // This Esc answers the error window and not the viewer, which stays open; view() would fail
  // otherwise.
  view(q, lines, {"2", "E", "P", keys::kEsc});
  EXPECT_EQ(q.printer.bytes(), "");
  // The job counts as ended although no byte was sent.
  EXPECT_EQ(q.printer.jobs, 1);
  EXPECT_EQ(page_row(q, 1, 7), "↓Line 1");
}

}  // namespace
