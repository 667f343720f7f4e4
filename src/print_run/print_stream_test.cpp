// The print run against the real printer stream: a command that fails at the job's end, a file
// that cannot be written, and the text target with its form feeds.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/printer_stream.h"
#include "print/single_entry_print.h"
#include "print_run/print_run_testing.h"
#include "search/program.h"
#include "store/store_testing.h"
#include "store/test_program.h"

using TestProgram = TestProgramOf<search::Program>;

namespace print_run {
namespace {

using print_run_testing::Keys;
using print_run_testing::set;
using search_testing::operator+;

const std::string kNotResponding = "The printer is not responding.  Please turn it on.";
// Blank forms: the setup screen left as it is, printing begun.
const Keys kBlankForms = {keys::kEsc, keys::kReturn, keys::kReturn};

// A program whose printer is where the target says, with the default printer settings.
struct StreamProgram {
  explicit StreamProgram(const std::string& target) : stream(target) {
    print::set_defaults(app);
    print::apply(app);
    p.terminal.keep_frames = true;
  }
  // Runs part until it returns; false when the keys ran out first.
  bool run(const std::function<void(search::Program&)>& part, const Keys& keys) {
    p.keys(keys);
    try {
      part(app);
    } catch (const platform::ScriptEnded&) {
      return false;
    }
    return true;
  }
  bool showed(int row, const std::string& text) const {
    return screen_testing::shown_in(p.terminal.kept, row, text, 0);
  }

  TestProgram p;
  platform::PrinterStream stream;
  search::Program app{Devices{p.terminal, p.keyboard, p.clock, p.faults, stream}};
};

TEST(PrintStream, ACommandThatFailsAtTheJobsEndIsAskedAgainThenGivenUp) {
  TestProgram folder;
  StreamProgram s("|cat >> '" + folder.folder + "/got.prn'; exit 3");
  ASSERT_TRUE(s.run(print_blank_forms, kBlankForms + Keys{keys::kReturn, keys::kEsc}));
  EXPECT_TRUE(s.showed(1, kNotResponding));
  // The command saw the whole job each time the end was tried.
  EXPECT_EQ(print_testing::occurrences(store_testing::file_bytes(folder, "got.prn"),
                                       "VIDEO EVALUATION FORM"),
            2);
}

TEST(PrintStream, AFileThatCannotBeWrittenStopsThePrintBeforeItBegins) {
  TestProgram folder;
  StreamProgram s(folder.folder + "/no/such/folder/out.prn");
  ASSERT_TRUE(s.run(print_blank_forms, Keys{keys::kEsc, keys::kReturn, keys::kEsc}));
  EXPECT_TRUE(s.showed(1, kNotResponding));
  EXPECT_FALSE(
      screen_testing::shown_in(s.p.terminal.kept, 23, "Press <Return> to begin printing: ", 23));
}

TEST(PrintStream, TheTextTargetHasAFormFeedWherePagesAndJobsEnd) {
  TestProgram folder;
  StreamProgram s("text:" + folder.folder + "/printed.txt");
  set(s.app, 8, "2");
  ASSERT_TRUE(s.run(print_blank_forms, kBlankForms));
  store::RecordBuffer entry;
  entry.field[store::kTitle] = "JAWS";
  ASSERT_TRUE(s.run(
      [&entry](search::Program& app) { print::single_entry_print(app, entry, store::kTitle); },
      {"3", keys::kEsc}));
  const std::string text = store_testing::file_bytes(folder, "printed.txt");
  // The second form goes on over the page's end; the single-entry print is a job of its own.
  ASSERT_EQ(std::count(text.begin(), text.end(), '\f'), 2) << text;
  const std::size_t first = text.find('\f'), second = text.find('\f', first + 1);
  const std::string first_page = text.substr(0, first);
  EXPECT_NE(first_page.find("VIDEO EVALUATION FORM"), first_page.rfind("VIDEO EVALUATION FORM"));
  EXPECT_EQ(text.substr(first + 1, 5), "\n\n\n\n\n") << "the top margin";
  EXPECT_EQ(text.substr(second), "\fJAWS \n   min.\n  \n");
  EXPECT_EQ(text.find('\r'), std::string::npos);
}

}  // namespace
}  // namespace print_run
