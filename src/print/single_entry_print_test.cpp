#include "print/single_entry_print.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "print/list_print.h"
#include "print/print_testing.h"
#include "print/printer_settings.h"

namespace print {
namespace {

using print_testing::printed_lines;
using print_testing::PrintProgram;

// The entry as typed: the Entry format leaves out its empty fields, a label has no blank lines
// after it, and the other formats two; the init code goes out each time the choice is offered.
TEST(SingleEntryPrint, EachFormatChosenIsPrintedAtOnceInOneJob) {
  PrintProgram p;
  p.app.print.settings.text[4] = "\\27\\69";
  apply_setting(p.app.print.settings, 4);
  HeadlessRun run = p.run(
      [](print::Program& app) {
        single_entry_print(app, print_testing::typed_entry(), store::kTitle);
      },
      {"3", "X", "1", keys::kEsc});
  ASSERT_FALSE(run.script_ended);
  EXPECT_TRUE(run.showed(24, "(1) Entry, (2) Evaluation form, (3) Edge label, (4) Top label,", 4));
  EXPECT_TRUE(run.showed(25, "(5) Line listing, <Esc> Finished printing: ", 4));
  EXPECT_EQ(p.terminal.beeps, 1);
  const std::string init =
      "\x1b\x1b\x1b"
      "E";
  std::string bytes = p.printer.bytes();
  // Sent four times: before each of the four choices.
  EXPECT_EQ(print_testing::occurrences(bytes, init), 4);
  for (std::size_t at; (at = bytes.find(init)) != std::string::npos;) bytes.erase(at, init.size());
  std::vector<std::string> lines = printed_lines(bytes);
  ASSERT_EQ(lines.size(), 3u + 15 + 2);
  EXPECT_EQ(lines[0], "THE SEARCHERS OF THE LOST HORIZONS 1956");
  EXPECT_EQ(lines[3], "    Title:       THE SEARCHERS OF THE LOST HORIZONS");
  EXPECT_EQ(lines[18], "");
  EXPECT_TRUE(p.printer.page_ends.empty());
  EXPECT_EQ(p.printer.jobs, 1);
}

TEST(SingleEntryPrint, APrinterGivenUpEndsThePrint) {
  PrintProgram p;
  p.printer.refusals = 1;
  HeadlessRun run = p.run(
      [](print::Program& app) {
        single_entry_print(app, print_testing::typed_entry(), store::kTitle);
      },
      {keys::kEsc});
  ASSERT_FALSE(run.script_ended);
  EXPECT_TRUE(run.showed(1, "The printer is not responding.  Please turn it on.", 1));
  EXPECT_FALSE(run.showed(24, "(1) Entry, (2) Evaluation form, (3) Edge label, (4) Top label,", 4));
  EXPECT_EQ(p.printer.jobs, 1);
}

TEST(ListPrint, HeadingABlankLineAndTheLinesAsOneJob) {
  PrintProgram p;
  print_list(p.app, store::kYear, {"TWO", "THREE"});
  EXPECT_EQ(
      printed_lines(p.printer.bytes()),
      (std::vector<std::string>{"  YEAR TITLE" + std::string(33, ' ') + "CATEGORY     RAT. STARS",
                                "", "  TWO", "  THREE"}));
  EXPECT_EQ(p.printer.jobs, 1);
}

}  // namespace
}  // namespace print
