/*
 * Runs the Print menu's choices with scripted keys over a small film file and checks the bytes the
 * printer received and the frames the screen showed. The keys stand in the order of the screens:
 * the entries or criteria, the device and format, the setup, then answers during the run. Settings
 * are changed by their number before the choice is run. A script that has not ended means that the
 * choice came back by itself without asking for more keys, which is why most tests check that
 * first.
 */
#include "print_run/print_run.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "print_run/print_run_testing.h"
#include "store/entry_record.h"
#include "store/record_layout.h"
#include "store/store_testing.h"
#include "text/text.h"

namespace print_run {
namespace {

using print_run_testing::Keys;
using print_run_testing::PrintRunProgram;
using print_run_testing::set;
using print_run_testing::to_printer;
using print_run_testing::to_screen;
using search_testing::criteria;
using search_testing::text_line;
using search_testing::typed;
using search_testing::operator+;

constexpr int kLineListing = print::kLineListing;

// The list line of a film as the Title layout has it, from column 3.
std::string listed(const std::string& title, const std::string& year, const std::string& category,
                   const std::string& stars) {
  // The parts take 2, 37, 1, 4, 1, 12, 1, 4, 1 and 5 characters, 68 in all, with a year of four
  // digits. The line is then brought to 78, so a comparison covers the blanks at its end too.
  std::string line = "  " + text::fit(title, 37) + " " + year + " " + text::fit(category, 12) +
                     " " + std::string(4, ' ') + " " + text::fit(stars, 5);
  return text::fit(line, 2 + 76);
}

TEST(PrintRun, MarkedEntriesAsLineListingsWithTheHeadingSkipWhatTheFileDoesNotHave) {
  PrintRunProgram r;
  r.add_films();
  store_testing::delete_entry(r.p.app, 2);
  set(r.p.app, 10, "Y");
  // A mark past the highest entry, one of a deleted entry, and one counted but not held.
  r.p.app.entries.marks = {4, 9, 1, 2, 3};
  r.p.app.entries.number_of_marks = 4;
  HeadlessRun run = r.choice(print_marked_entries, to_printer(kLineListing));
  ASSERT_FALSE(run.script_ended) << r.p.dump();
  print_testing::expect_golden_print(r.p.printer.bytes(), "marked_line_listing");
  const std::vector<std::string> lines = r.lines();
  // Five lines of top margin, three of page heading with the blank line after it, two of list
  // heading, then the two entries that are left.
  ASSERT_EQ(lines.size(), 5u + 3 + 2 + 2);
  EXPECT_EQ(lines[5], "    File: FILMS.V -- Sorted by Marked Entries -- Printed on 03-14-1990");
  // HOOK is entry 4 and JAWS entry 1; the marks name 4 first, so marking order and not number
  // order decides.
  EXPECT_EQ(lines[10], listed("HOOK", "1991", "Adventure", "***"));
  EXPECT_EQ(lines[11], listed("JAWS", "1975", "Fantasy", "****"));
  EXPECT_EQ(r.p.printer.jobs, 1);
}

TEST(PrintRun, SearchRunPrintsItsCriteriaOnceAndTheMatchesInTheChosenOrder) {
  struct Case {
    int order;
    std::vector<std::string> titles;
  } cases[] = {
      {1, {"DUEL", "JAWS"}},  // by title
      {6, {"JAWS", "DUEL"}},  // by category: Fantasy before Suspense
  };
  // A new program for each order, so that neither the printer's bytes nor the search state carries
  // over.
  for (const Case& c : cases) {
    PrintRunProgram r;
    r.add_films();
    set(r.p.app, 10, "Y");
    set(r.p.app, 8, "2");
    // Items 2 and 9 take two lines each, a low and a high value; item 3 takes one, typed here in
    // mixed case.
    const Keys keys = criteria({{2, text_line("1970") + text_line("1980")},
                                {3, text_line("Spiel")},
                                {9, text_line("2") + text_line("4")}}) +
                      to_printer(print::kEntryFormat);
    ASSERT_FALSE(r.by_index(c.order, 1, keys).script_ended) << r.p.dump();
    // The golden print holds the matches in title order, so only that case can be compared with
    // it.
    if (c.order == 1) print_testing::expect_golden_print(r.p.printer.bytes(), "search_run");
    std::vector<std::string> titles;
    // The label takes the first 17 characters of a title line; the rest, without its trailing
    // blanks, is the title.
    for (const std::string& l : r.text_lines())
      if (l.rfind("    Title:", 0) == 0) titles.push_back(text::trim_right(l.substr(17)));
    // Two copies are set, so the second has to repeat the first in the same order: DUEL, JAWS,
    // DUEL, JAWS for the title index.
    std::vector<std::string> twice = c.titles;
    twice.insert(twice.end(), c.titles.begin(), c.titles.end());
    EXPECT_EQ(titles, twice) << c.order;
    const std::vector<std::string> t = r.text_lines();
    // A count of 1 with two copies shows that the second copy starts without the criteria.
    EXPECT_EQ(std::count(t.begin(), t.end(), "    Entry Selection Criteria"), 1) << c.order;
    EXPECT_EQ(r.p.printer.jobs, 1);
  }
}

// GONE names DENNIS WEAVER, the lead of DUEL, in its description only.
void add_film_naming_the_lead(PrintRunProgram& r) {
  search_testing::Film gone{"GONE", "1980", "SMITH, JOHN", "1", "", ""};
  // The name stands here with the first name in front, while the search is given the last name
  // first, so finding GONE needs the name in both forms.
  gone.more = {{store::kFirstDescription, "DENNIS WEAVER AS HIMSELF"}};
  r.add(gone);
}
Keys star_search_for_the_lead() {
  // The name is typed in lower case although the films hold it in capitals, so the matches also
  // show that the case typed does not matter.
  return text_line("weaver, dennis") + text_line("m") + Keys{keys::kReturn, "N", "N"};
}

// A star search run prints the lead's films, then, asked to go on, the films that name the
// lead anywhere else, none twice, on the print run's own screen.
TEST(PrintRun, StarSearchRunGoesOnOverEveryEntryWhenAsked) {
  PrintRunProgram r;
  r.add_films();
  add_film_naming_the_lead(r);
  // The Y at the end answers the question that comes up during the run, after the films of the
  // lead have been printed.
  const Keys keys = star_search_for_the_lead() + to_printer(kLineListing) + Keys{"Y"};
  HeadlessRun run = r.by_index(1, 2, keys);
  ASSERT_FALSE(run.script_ended) << r.p.dump();
  const std::vector<std::string> t = r.text_lines();
  for (const char* title : {"DUEL", "GONE"})
    EXPECT_EQ(
        std::count_if(t.begin(), t.end(),
                      [&](const std::string& l) { return l.find(title) != std::string::npos; }),
        1)
        << title << "\n"
        << r.p.printer.bytes();
  EXPECT_TRUE(run.showed(24, "Male lead checked.  Continue scanning for additional references"));
  // The walk is quiet in a print run, so its own search line may not turn up in any frame.
  EXPECT_FALSE(run.showed_anywhere("Searching in Entry Order"));
  EXPECT_EQ(r.p.printer.jobs, 1);
}

// Listed on the screen, the lead's films stay on view while the run asks whether to go on,
// and what the second pass finds is listed below them, under the same column heading.
TEST(PrintRun, StarSearchListedOnTheScreenKeepsTheLeadsLinesWhileItAsks) {
  PrintRunProgram r;
  r.add_films();
  add_film_naming_the_lead(r);
  // Y goes on to the second pass; Return answers the prompt that holds the finished list on the
  // screen.
  const Keys keys = star_search_for_the_lead() + to_screen(kLineListing) + Keys{"Y", keys::kReturn};
  HeadlessRun run = r.by_index(1, 2, keys);
  ASSERT_FALSE(run.script_ended) << r.p.dump();
  bool asked_below_the_lines = false, listed_below = false;
  // Frames without the column heading on row 1 and the lead's film on row 2 are passed over.
  // Either flag can therefore be set only while those lines are still on view.
  for (const platform::ShownFrame& shown : run.frames) {
    const platform::Frame f = shown.frame();
    if (screen_testing::text(f, 1, 3, 11) != "MALE LEAD" ||
        screen_testing::text(f, 2, 3, 23) != "WEAVER, DENNIS   DUEL")
      continue;
    if (screen_testing::text(f, 24, 5, 22) == "Male lead checked.") asked_below_the_lines = true;
    // Row 3 is directly below the lead's film, so the second pass went on with the same line count
    // and did not start a new screen.
    if (screen_testing::text(f, 3, 20, 23) == "GONE") listed_below = true;
  }
  EXPECT_TRUE(asked_below_the_lines) << r.p.dump();
  EXPECT_TRUE(listed_below) << r.p.dump();
  EXPECT_TRUE(r.p.printer.bytes().empty());
}

TEST(PrintRun, ByNumberPrintsItsHeadingOnEveryCopy) {
  PrintRunProgram r;
  r.add_films();
  set(r.p.app, 10, "Y");
  set(r.p.app, 8, "2");
  // The two numbers answer the questions for the first and the last entry, so entries 2 and 3 are
  // printed.
  const Keys keys = text_line("2") + text_line("3") + to_printer(kLineListing);
  ASSERT_FALSE(r.choice(print_by_number, keys).script_ended) << r.p.dump();
  std::vector<std::string> t = r.text_lines();
  EXPECT_EQ(std::count(t.begin(), t.end(), "    Entries  2  to  3 "), 2);
  EXPECT_EQ(std::count(t.begin(), t.end(), listed("ALIEN", "1979", "Suspense", "*****")), 2);
  // The only page end is the break between the copies; the page of the second copy is left as it
  // is when the job ends.
  EXPECT_EQ(print_testing::lines_before_page_ends(r.p.printer), std::vector<int>{66});
  // The second copy as the first: its top margin, its heading, then the list heading.
  const std::vector<std::string> lines = r.lines();
  EXPECT_EQ(lines[66 + 5].substr(0, 10), "    File: ");
  EXPECT_EQ(lines[66 + 9].substr(0, 7), "  TITLE");
}

// Two copies of the marked entries as a list: each copy is headed as the first, the page heading
// above the column heading.
TEST(PrintRun, MarkedEntriesInTwoCopiesEachHeadedAsTheFirst) {
  PrintRunProgram r;
  r.add_films();
  set(r.p.app, 10, "Y");
  set(r.p.app, 8, "2");
  r.p.app.entries.marks = {4, 1};
  r.p.app.entries.number_of_marks = 2;
  ASSERT_FALSE(r.choice(print_marked_entries, to_printer(kLineListing)).script_ended);
  print_testing::expect_golden_print(r.p.printer.bytes(), "marked_line_listing_two_copies");
  const std::vector<std::string> lines = r.lines();
  // The copies start a full page of 66 lines apart, and the same places are checked in both.
  for (std::size_t page : {0u, 66u}) {
    EXPECT_EQ(lines[page + 5].substr(0, 10), "    File: ") << page;
    EXPECT_EQ(lines[page + 8].substr(0, 7), "  TITLE") << page;
  }
}

TEST(PrintRun, ByNumberRefusesNumbersOutsideTheFileAndAnEndBeforeTheStart) {
  PrintRunProgram r;
  r.add_films();
  // In a file of four entries 0 and 5 are refused as a start and 3 is taken; 2 is then refused as
  // an end before the start and 4 is taken. That makes the three beeps expected below. S and Esc
  // then leave by the format menu, before anything is printed.
  const Keys keys = text_line("0") + text_line("5") + text_line("3") + text_line("2") +
                    text_line("4") + Keys{"S", keys::kEsc};
  HeadlessRun run = r.choice(print_by_number, keys);
  ASSERT_FALSE(run.script_ended) << r.p.dump();
  EXPECT_TRUE(run.showed(1, "Entries are numbered from 1 to 4", 21));
  EXPECT_TRUE(run.showed(6, "Start printing with entry # ", 21));
  EXPECT_TRUE(run.showed(8, "End printing with entry # ", 21));
  EXPECT_EQ(r.p.terminal.beeps, 3);
  EXPECT_TRUE(r.p.printer.bytes().empty());
}

TEST(PrintRun, LabelsFillTheirSpacingAndNeverBreakThePage) {
  PrintRunProgram r;
  r.add_films();
  set(r.p.app, 1, "11");  // a short page the labels do not care about
  const Keys keys = text_line("1") + text_line("4") + to_printer(print::kEdgeLabel);
  ASSERT_FALSE(r.choice(print_by_number, keys).script_ended) << r.p.dump();
  const std::vector<std::string> lines = r.lines();
  // The top margin of five lines, then four labels of four lines each.
  ASSERT_EQ(lines.size(), 5u + 4 * 4);
  // With a spacing of 4 the last line of each label's space stays blank.
  for (int label = 0; label < 4; ++label) EXPECT_EQ(lines[5 + 4 * label + 3], "") << label;
  // The title has 35 places, 4 letters and 31 blanks here, followed by a blank and the year.
  EXPECT_EQ(lines[5], "JAWS" + std::string(31, ' ') + " 1975");
  EXPECT_TRUE(r.p.printer.page_ends.empty());
}

TEST(PrintRun, OneEntryToAPageFillsEachPageAndNoEmptyPageComesBetweenCopies) {
  PrintRunProgram r;
  r.add_films();
  set(r.p.app, 5, "O");
  set(r.p.app, 8, "2");
  const Keys keys = text_line("1") + text_line("2") + to_printer(print::kEntryFormat);
  ASSERT_FALSE(r.choice(print_by_number, keys).script_ended) << r.p.dump();
  // Two entries in two copies give four pages, ending at each multiple of 66. After a filled page
  // the line count is 0, so next_copy adds no break; an empty page between the copies would show
  // as a fifth end.
  EXPECT_EQ(print_testing::lines_before_page_ends(r.p.printer),
            (std::vector<int>{66, 132, 198, 264}));
  EXPECT_EQ(r.lines().size(), 264u);
}

TEST(PrintRun, EscStopsTheRunBetweenEntriesAndAtThePauseBeforeAnEntry) {
  struct Case {
    const char* name;
    char pause;
    Keys after_begin;
    bool esc_while_printing;
  } cases[] = {
      {"Esc typed while the first entry prints", 'N', {}, true},
      {"Esc at the second entry's pause", 'Y', {keys::kReturn, keys::kEsc}, false},
  };
  for (const Case& c : cases) {
    PrintRunProgram r;
    r.add_films();
    set(r.p.app, 7, std::string(1, c.pause));
    // The Esc becomes pending while entry 1 is printing and is found by the check that pass makes
    // before it reads entry 2.
    if (c.esc_while_printing) r.esc_after_printing("Description", 1);
    const Keys keys =
        text_line("1") + text_line("4") + to_printer(print::kEntryFormat) + c.after_begin;
    HeadlessRun run = r.choice(print_by_number, keys);
    ASSERT_FALSE(run.script_ended) << c.name << r.p.dump();
    const std::vector<std::string> t = r.text_lines();
    // Each entry printed has one such line, so a count of 1 means that entry 2 was not begun. In
    // the second case Return let entry 1 through and Esc stopped at the pause before entry 2.
    EXPECT_EQ(std::count(t.begin(), t.end(), "    Description"), 1) << c.name;
    EXPECT_EQ(r.p.printer.jobs, 1);
    // The prompt has to appear with the pause set and must be absent without it.
    EXPECT_EQ(run.showed(25, "Press <Return> to continue, <Esc> to cancel: ", 1), c.pause == 'Y');
  }
}

TEST(PrintRun, EscWhileASearchRunWalksEndsItWithoutTheCopies) {
  PrintRunProgram r;
  r.add_films();
  set(r.p.app, 8, "3");
  // run_search does not look for a pending key between matches itself; the walk finds the Esc and
  // reports it as its end.
  r.esc_after_printing("Description", 1);
  const Keys keys = criteria({{3, text_line("SPIEL")}}) + to_printer(print::kEntryFormat);
  HeadlessRun run = r.by_index(1, 1, keys);
  ASSERT_FALSE(run.script_ended) << r.p.dump();
  EXPECT_FALSE(run.showed_anywhere("Searching in")) << "the run shows its own lines";
  const std::vector<std::string> t = r.text_lines();
  // Three copies are set, so a count of 1 shows both that the walk stopped and that no copy
  // followed.
  EXPECT_EQ(std::count(t.begin(), t.end(), "    Description"), 1);
  EXPECT_EQ(r.p.printer.jobs, 1);
}

TEST(PrintRun, APrinterThatFailsInTheMiddleIsTriedAgainOrGivenUp) {
  // An undisturbed print of the same entries gives the bytes that the disturbed ones are measured
  // against.
  PrintRunProgram clean;
  clean.add_films();
  const Keys keys = text_line("1") + text_line("4") + to_printer(print::kEntryFormat);
  ASSERT_FALSE(clean.choice(print_by_number, keys).script_ended);
  for (bool again : {true, false}) {
    PrintRunProgram r;
    r.add_films();
    r.p.printer.writes_before_refusals = 40;  // the init code, the margin, entry 1, into entry 2
    r.p.printer.refusals = 1;
    // The added key answers the error window: Return tries the refused line again, Esc gives the
    // printer up.
    HeadlessRun run = r.choice(print_by_number, keys + Keys{again ? keys::kReturn : keys::kEsc});
    ASSERT_FALSE(run.script_ended) << r.p.dump();
    EXPECT_TRUE(run.showed(1, "The printer is not responding.  Please turn it on.", 1));
    const std::string& all = clean.p.printer.bytes();
    if (again) {
      // Equal bytes mean that the refused line was sent once more, with nothing lost and nothing
      // doubled.
      EXPECT_EQ(r.p.printer.bytes(), all);
    } else {
      // What went before the refused line, and nothing after it.
      EXPECT_EQ(all.rfind(r.p.printer.bytes(), 0), 0u);
      // Forty writes went through before the refusal, and the init code among them is not a line,
      // which leaves 39.
      EXPECT_EQ(r.lines().size(), 40u - 1);
    }
    EXPECT_EQ(r.p.printer.jobs, 1) << again;
  }
}

TEST(PrintRun, AJobThatFailsAtItsEndIsEndedAgainOnReturn) {
  PrintRunProgram r;
  r.add_films();
  // The refusal comes when the job is ended, after all its lines have been taken; the last Return
  // in the script answers it.
  r.p.printer.end_refusals = 1;
  const Keys keys =
      text_line("1") + text_line("1") + to_printer(print::kEntryFormat) + Keys{keys::kReturn};
  HeadlessRun run = r.choice(print_by_number, keys);
  ASSERT_FALSE(run.script_ended) << r.p.dump();
  EXPECT_TRUE(run.showed(1, "The printer is not responding.  Please turn it on.", 1));
  // Only the ending is tried again, so there is still one job.
  EXPECT_EQ(r.p.printer.jobs, 1);
}

TEST(PrintRun, SettingsADamagedSetupFileHoldsFallBackAndTheUserIsToldOnce) {
  PrintRunProgram r;
  r.add_films();
  store_testing::put_file(r.p, "FILMS.VPR",
                          "3\r\n0\r\n5\r\n\r\nM\r\nN\r\nN\r\n0\r\nN\r\nN\r\n1\r\n9\r\n");
  print::load(r.p.app);
  // X closes the message about the settings, which comes after the format is chosen and before the
  // setup screen takes its keys.
  const Keys keys = text_line("1") + text_line("1") + Keys{"P", keys::kReturn, "X"} +
                    Keys{keys::kEsc, keys::kReturn, keys::kReturn};
  HeadlessRun run = r.choice(print_by_number, keys);
  ASSERT_FALSE(run.script_ended) << r.p.dump();
  EXPECT_TRUE(run.showed_anywhere("Printer setup lines"));
  EXPECT_TRUE(run.showed_anywhere("1, 2, 8, 11 could not"));
  const print::Settings& s = r.p.app.print.settings;
  EXPECT_EQ(s.lines_per_page, 66);
  EXPECT_EQ(s.top_margin, 5);
  EXPECT_EQ(s.copies, 1);
  EXPECT_EQ(s.edge_label_spacing, 4);
  // The entry takes 31 lines with its margin and spacing, well within the 66 of the restored page
  // length, so no page ends.
  EXPECT_EQ(print_testing::lines_before_page_ends(r.p.printer), std::vector<int>{});
  // The top margin of 5, the 24 lines of the entry and the two blank lines that follow an entry
  // when a page may hold many.
  EXPECT_EQ(r.lines().size(), 5u + 24 + 2);

  // The same program prints again with its settings already put right. The script has no key for
  // the message, so one that came back would upset it.
  HeadlessRun second =
      r.choice(print_by_number, text_line("1") + text_line("1") + to_printer(print::kEntryFormat));
  ASSERT_FALSE(second.script_ended);
  EXPECT_FALSE(second.showed_anywhere("Printer setup lines"));
}

// A printer setup that cannot be saved: the error window says so, and once it is given up the
// begin-printing prompt comes on the setup screen, with nothing of the window left.
TEST(PrintRun, TheBeginPromptAfterASaveThatFailed) {
  PrintRunProgram r;
  r.add_films();
  // The first attempt to open a file for the setup fails with error 261, the number the window is
  // expected to name.
  r.p.faults.fail(platform::FaultyFiles::kOpen, 1, 261);
  // The keys change setting 8 to 3 and ask to save it; the last Esc gives up on the error window
  // and not on the print.
  const Keys setup = {"P",           keys::kReturn,    keys::kEsc, "8",
                      keys::kReturn, keys::kBackspace, "3",        keys::kReturn,
                      keys::kReturn, keys::kEsc,       "Y",        keys::kEsc};
  HeadlessRun run = r.choice(print_by_number, text_line("1") + text_line("1") + setup);
  // Here the script is meant to run out: it stops at the begin prompt, so the checks below see the
  // screen as it stands at that moment.
  EXPECT_TRUE(run.script_ended);
  EXPECT_TRUE(run.showed(1, "Error 261.  Unable to open FILMS.VPR.", 1));
  EXPECT_EQ(r.p.dump().find("Unable to"), std::string::npos) << r.p.dump();
  EXPECT_NE(r.p.row(2).find("PRINTER SETUP"), std::string::npos) << r.p.dump();
  EXPECT_EQ(r.p.text(23, 23, 55), "Press <Return> to begin printing:");
}

TEST(PrintRun, BlankEvaluationFormsOneForEachCopyWithoutANumber) {
  PrintRunProgram r;
  set(r.p.app, 8, "3");
  set(r.p.app, 9, "Y");
  // The choice goes straight to the setup screen, so there are no keys for device or format; the
  // last Return begins the printing.
  HeadlessRun run = r.choice(print_blank_forms, Keys{keys::kEsc, keys::kReturn, keys::kReturn});
  ASSERT_FALSE(run.script_ended) << r.p.dump();
  const std::vector<std::string> t = r.text_lines();
  // One form for each of the three copies. Entry numbers are switched on, but a form is printed as
  // number 0 and gets none.
  EXPECT_EQ(std::count(t.begin(), t.end(), std::string(19, ' ') + "VIDEO EVALUATION FORM"), 3);
  EXPECT_EQ(r.p.printer.jobs, 1);
  // Esc after the first form ends the printing.
  PrintRunProgram stopped;
  set(stopped.p.app, 8, "3");
  // The Esc becomes pending at the form's title. It is looked for only after the form, so the
  // first one is finished and the other two do not come.
  stopped.esc_after_printing("VIDEO EVALUATION FORM", 1);
  ASSERT_FALSE(stopped.choice(print_blank_forms, Keys{keys::kEsc, keys::kReturn, keys::kReturn})
                   .script_ended);
  EXPECT_EQ(stopped.text_lines().front(), std::string(19, ' ') + "VIDEO EVALUATION FORM");
  EXPECT_EQ(stopped.text_lines().size(), 1u + 20);  // the blank description lines left out
}

TEST(PrintRun, LineListingToTheScreenPausesAfterEveryTwentyTwoLines) {
  PrintRunProgram r;
  // One film more than the 22 lines a screen holds, FILM 100 to FILM 122.
  for (int i = 0; i < 23; ++i) r.add({"FILM " + std::to_string(100 + i), "1990", "", "", "", ""});
  const Keys keys = text_line("1") + text_line("23") + to_screen(kLineListing);
  // The first Return answers the full screen, the second the prompt at the end of the list.
  HeadlessRun run = r.choice(print_by_number, keys + Keys{keys::kReturn, keys::kReturn});
  ASSERT_FALSE(run.script_ended) << r.p.dump();
  EXPECT_TRUE(run.showed(1, "TITLE", 3));
  // FILM 121 is the 22nd film and takes the last list row, 23. FILM 122 starts the next screen on
  // row 2, below a new heading.
  EXPECT_TRUE(run.showed(23, "FILM 121", 3));
  EXPECT_TRUE(run.showed(25, "Press <Return> to continue, <Esc> to cancel: ", 21));
  EXPECT_TRUE(run.showed(2, "FILM 122", 3));
  EXPECT_TRUE(run.showed(25, "Press <Return> to continue: ", 1));
  EXPECT_TRUE(r.p.printer.bytes().empty());
}

TEST(PrintRun, EntryFormatToTheScreenShowsEachEntryOnTheForm) {
  PrintRunProgram r;
  r.add_films();
  const Keys keys = text_line("3") + text_line("4") + to_screen(print::kEntryFormat);
  // Return goes on from entry 3 to entry 4, and Esc leaves at the last one, so both forms are
  // shown.
  HeadlessRun run = r.choice(print_by_number, keys + Keys{keys::kReturn, keys::kEsc});
  ASSERT_FALSE(run.script_ended) << r.p.dump();
  EXPECT_TRUE(run.showed(1, "Entry 3 in FILMS.V"));
  EXPECT_TRUE(run.showed(1, "Entry 4 in FILMS.V"));
  EXPECT_TRUE(run.showed(23, "Press <Return> to continue, <Esc> to cancel: ", 21));
  EXPECT_TRUE(r.p.printer.bytes().empty());
}

TEST(PrintRun, TheScreenTakesNoFormButEntriesAndLines) {
  PrintRunProgram r;
  r.add_films();
  r.p.app.entries.marks = {1};
  r.p.app.entries.number_of_marks = 1;
  // X is refused at the device question and S is taken. Two steps down from the first item reach
  // the edge labels, which the screen refuses; Esc then leaves the menu.
  HeadlessRun run = r.choice(print_marked_entries,
                             Keys{"X", "S", keys::kDown, keys::kDown, keys::kReturn, keys::kEsc});
  ASSERT_FALSE(run.script_ended) << r.p.dump();
  EXPECT_TRUE(run.showed(5, "(P)rinter or (S)creen: ", 28));
  EXPECT_TRUE(run.showed(6, " Print Selection - <Esc> to cancel ", 23));
  EXPECT_EQ(r.p.terminal.beeps, 2);  // X, and the edge label
  EXPECT_TRUE(r.p.printer.bytes().empty());
}

TEST(PrintRun, PrintMenuPanels) {
  // The place in the list is the number of the index, so the 0 at place 5 turns the Year index off
  // while index 1 stays on.
  PrintRunProgram r(std::array<int, 7>{0, 1, 1, 1, 1, 0, 1});
  HeadlessRun off = r.by_index(5, 1, {"X"});
  EXPECT_TRUE(off.showed_anywhere("The Year index"));
  EXPECT_TRUE(off.showed_anywhere("is not used in this"));
  // Index 1 is on, so this choice gets past the first check and is stopped by the second, the
  // empty file.
  HeadlessRun empty = r.by_index(1, 1, {"X"});
  EXPECT_TRUE(empty.showed_anywhere("There are no entries"));
  HeadlessRun none = r.choice(print_marked_entries, {"X"});
  EXPECT_TRUE(none.showed_anywhere("There are no marked"));
  r.p.app.entries.marks = {1};
  r.p.app.entries.number_of_marks = 1;
  HeadlessRun cleared = r.choice(clear_marked_entries, {"X"});
  EXPECT_TRUE(cleared.showed_anywhere("Entries are no longer"));
  // The three blanks at the end bring this line to the 21 characters of the longest line in the
  // box.
  EXPECT_TRUE(cleared.showed_anywhere("marked.  Press any   "));
  EXPECT_TRUE(cleared.showed_anywhere("key to continue:"));
  EXPECT_EQ(r.p.app.entries.number_of_marks, 0);
  // The panel is drawn after the marks are cleared, so it shows the new count.
  EXPECT_EQ(r.p.text(19, 60, 67), "Marks: 0");
  EXPECT_FALSE(cleared.script_ended || none.script_ended || empty.script_ended || off.script_ended);
}

}  // namespace
}  // namespace print_run

namespace print_run {
namespace {

// A Title chain that comes back to its first entry: the run tells of the damaged record, ends
// the walk and prints each copy of what it found, once.
TEST(PrintRun, ARunOverADamagedChainIsBounded) {
  PrintRunProgram r;
  r.add({"ALPHA A", "1980", "", "", "", ""});
  r.add({"ALPHA B", "1980", "", "", "", ""});
  // Entry 2's link to the next title is made to point at entry 1, so the chain runs 1, 2, 1 and
  // has no end.
  store_testing::patch_file(r.p, "FILMS.V", store_testing::record_at(2) + store::next_link_at(1),
                            "00001");
  set(r.p.app, 8, "2");
  // Empty criteria let both entries match. The Esc at the end answers the error window that comes
  // up when the walk meets the damaged link.
  HeadlessRun run = r.by_index(1, 1, criteria({}) + to_printer(kLineListing) + Keys{keys::kEsc});
  ASSERT_FALSE(run.script_ended) << r.p.dump();
  EXPECT_TRUE(run.showed(1, "Error 99.  Unable to read FILMS.V.", 1));
  const std::vector<std::string> t = r.text_lines();
  // Two is one line for each copy. The read error ends only the walk, so the second copy still
  // prints, and entry 1 is not listed again when the chain comes back to it.
  EXPECT_EQ(std::count(t.begin(), t.end(), listed("ALPHA A", "1980", "", "")), 2);
  EXPECT_EQ(std::count(t.begin(), t.end(), listed("ALPHA B", "1980", "", "")), 2);
}

}  // namespace
}  // namespace print_run
