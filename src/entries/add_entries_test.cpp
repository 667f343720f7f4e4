#include "entries/add_entries.h"

#include <gtest/gtest.h>

#include "entries/adding_testing.h"
#include "entries/program.h"
#include "platform/keys.h"
#include "store/chain_cache.h"
#include "store/entry_record.h"
#include "store/fault_sweep_testing.h"
#include "store/file_check_testing.h"
#include "store/free_entries.h"
#include "store/pointer_file.h"
#include "store/record_layout.h"
#include "store/store_testing.h"
#include "store/test_program.h"
#include "store/words.h"
#include "text/text.h"

using TestProgram = TestProgramOf<entries::Program>;

namespace {

using adding_testing::Adding;

std::string padded(const std::string& s, int n) {
  return text::fit(s, n);
}

TEST(AddEntries, CtrlCOnTheFirstEntryWritesNothingAndOffersTheNumberAgain) {
  Adding a;
  a.p.type("ALI");
  a.p.keys({keys::kCtrlC});
  entries::add_entries(a.p.app);
  EXPECT_EQ(a.entry_file(), "");
  EXPECT_EQ(a.pointer_file(), std::string(5772, '\0'));
  EXPECT_EQ(a.p.app.file.entry_count, 0);
  EXPECT_FALSE(a.shown(5, "Adding entry number"));
  EXPECT_EQ(a.p.row(1), std::string(80, ' '));  // the form is cleared away
  store_testing::expect_sound(a.p);

  // The next add loop offers entry 1 again.
  EXPECT_TRUE(a.add_until_keys_end());
  EXPECT_NE(a.p.row(1).find("Entry # 1 in FILMS.V"), std::string::npos) << a.p.dump();
  a.p.expect_golden("entries/new_entry_form");
}

TEST(AddEntries, CtrlCOnTheThirdLinksTheFirstTwoShowingEachOnRowFive) {
  Adding a;
  a.entry("ALIEN");
  a.p.keys({"A"});
  a.entry("BRAZIL", "Y");
  a.p.keys({"a"});
  a.p.keys({keys::kCtrlC});
  HeadlessRun run = a.p.run(entries::add_entries);

  EXPECT_FALSE(run.script_ended);
  EXPECT_TRUE(run.showed(1, "Updating sort and search indexes.", 1));
  // The second of the two linked is the last frame the link shows.
  screen_testing::expect_golden(run.frames.back().frame(), "entries/linking_the_batch");
  EXPECT_TRUE(a.shown(5, "Adding entry number  1  -- " + padded("ALIEN", 37), 1));
  EXPECT_TRUE(a.shown(5, "Adding entry number  2  -- " + padded("BRAZIL", 37), 1));
  ASSERT_EQ(a.entry_file().size(), 2u * store::kRecordLength);
  EXPECT_EQ(a.record(1)[0], '1');
  EXPECT_EQ(a.record(2)[0], '1');
  EXPECT_EQ(a.record(2)[777], 'Y');
  EXPECT_EQ(store_testing::disk_index(a.p, 1), (std::vector<int>{1, 2}));
  EXPECT_EQ(a.count_on_disk(), 2);
  EXPECT_EQ(a.highest_on_disk(), 2);
  EXPECT_TRUE(a.p.app.entries.batch.empty());
  store_testing::expect_sound(a.p);
}

TEST(AddEntries, ThirtyWaitingEntriesAreLinkedBeforeTheThirtyFirstForm) {
  Adding a;
  for (int i = 1; i <= 30; ++i) {
    a.entry("TITLE " + std::to_string(i));
    a.p.keys({"A"});
  }
  const int opens_before = a.p.faults.count(platform::FaultyFiles::kOpen);
  ASSERT_TRUE(a.add_until_keys_end());  // on the 31st form
  // The set was opened again after every fifth addition and after the batch.
  EXPECT_EQ(a.p.faults.count(platform::FaultyFiles::kOpen) - opens_before, 3 * (6 + 1));

  EXPECT_NE(a.p.row(1).find("Entry # 31 in FILMS.V"), std::string::npos) << a.p.dump();
  for (int n = 1; n <= 30; ++n) EXPECT_EQ(a.record(n)[0], '1') << n;
  EXPECT_EQ(store_testing::disk_index(a.p, 1).size(), 30u);
  EXPECT_EQ(a.count_on_disk(), 30);
  EXPECT_EQ(a.highest_on_disk(), 30);
  EXPECT_EQ(a.p.app.entries.batch, std::vector<int>{31});
  store_testing::expect_sound(a.p);  // the 31st is not written yet
}

TEST(AddEntries, TheConfirmedEntryIsOnDiskBeforeTheChoiceAndTheCountersAfterTheLink) {
  Adding a;
  a.entry("ALIEN", "y");
  ASSERT_TRUE(a.add_until_keys_end());  // at the choice prompt

  EXPECT_TRUE(a.shown(24, "Add to Hot List? (Y/N): ", 26));
  EXPECT_EQ(a.p.text(25, 21, 50), "(A)dd new entry, (M)ain Menu: ");
  a.p.expect_golden("entries/choice_after_an_entry");
  EXPECT_EQ(a.record(1), store::empty_header() + padded("ALIEN", 37) +
                             std::string(store::kRecordLength - 61 - 37 - 1, ' ') + "Y");
  // Waiting in the batch: neither the disk nor memory counts it before it is linked.
  EXPECT_EQ(a.count_on_disk(), 0);
  EXPECT_EQ(a.p.app.file.entry_count, 0);
  const store::CheckReport waiting = store_testing::check_files(a.p.disk());
  ASSERT_EQ(waiting.faults.size(), 1u) << store_testing::fault_lines(waiting);
  EXPECT_EQ(waiting.faults[0].kind, store::FaultKind::kWaitingEntry);
  EXPECT_EQ(waiting.mend_line(), "1 fault: Recover lost data would mend it.");

  entries::link_batch(a.p.app);
  EXPECT_EQ(a.record(1)[0], '1');
  EXPECT_EQ(a.count_on_disk(), 1);
  EXPECT_EQ(a.highest_on_disk(), 1);
  EXPECT_EQ(a.p.app.file.entry_count, 1);
  store_testing::expect_sound(a.p);
}

// What the add loop's P handed to the single-entry print.
struct Printed {
  static inline std::string title;
  static inline int list_field = 0;
  static void print(const store::RecordBuffer& entry, int list_field) {
    title = entry.field[store::kTitle];
    Printed::list_field = list_field;
  }
};

TEST(AddEntries, PrintHandsTheNewEntryToTheSingleEntryPrintAndBeepsWithoutOne) {
  for (bool connected : {true, false}) {
    Adding a;
    Printed::title.clear();
    Printed::list_field = 0;
    if (connected) a.p.app.upward.print_entry = Printed::print;
    a.entry("BRAZIL");
    a.p.keys({keys::kEsc, "P"});
    ASSERT_TRUE(a.add_until_keys_end());
    EXPECT_EQ(Printed::title, connected ? "BRAZIL" : "");
    EXPECT_EQ(Printed::list_field, connected ? store::kTitle : 0);
    EXPECT_EQ(a.p.terminal.beeps, connected ? 0 : 1);
    EXPECT_NE(a.p.row(25).find("(A)dd new entry, (M)ain Menu: "), std::string::npos);
  }
}

TEST(AddEntries, OtherKeysAtTheChoiceOnlyAskAgainAndKMarksTheNewEntry) {
  Adding a;
  a.add({"ALIEN"});
  a.entry("BRAZIL");
  a.p.keys({keys::kEsc, "X", "k"});
  ASSERT_TRUE(a.add_until_keys_end());

  EXPECT_EQ(a.p.terminal.beeps, 0);
  EXPECT_EQ(a.p.text(10, 70, 75), "Marked");
  EXPECT_EQ(a.p.attr(10, 70), screen_testing::role(8, a.p.app.screen.colour_flag));
  EXPECT_EQ(a.p.app.entries.current_entry, 2);
  EXPECT_EQ(a.p.app.entries.marks, std::vector<int>{2});
  EXPECT_NE(a.p.row(24).find("(P)rint, Mar(K) for batch printing,"), std::string::npos);
  EXPECT_NE(a.p.row(25).find("(A)dd new entry, (M)ain Menu: "), std::string::npos);
}

// A damaged available-entries file is not believed where it names a record in use or one the
// entry file does not hold: the records are asked before a number is reused.
TEST(AddEntries, AFreeEntryListNamingEntriesInUseIsNotBelieved) {
  Adding a;
  a.add({"AA", "AB", "AC", "AD", "AE"});
  store_testing::delete_entry(a.p.app, 4);
  // The list as a damaged file gives it: 4 (deleted) under 2 and 3 (in use) and 9 (no record).
  std::string words(store::kFreeListBytes, '\0');
  const int listed[] = {5, 4, 2, 9, 3};
  for (int w = 1; w <= 5; ++w) store::put_word(words, w, listed[w - 1]);
  store_testing::patch_file(a.p, "FILMS.VAV", 0, words);
  ASSERT_EQ(store::read_free_list(a.p.app), 0);

  a.add({"BA", "BB", "BC"});
  for (int n : {1, 2, 3, 5}) EXPECT_EQ(a.title_on_disk(n), std::string("A") + "ABCDE"[n - 1]);
  EXPECT_EQ(a.title_on_disk(4), "BA");
  EXPECT_EQ(a.title_on_disk(6), "BB");
  EXPECT_EQ(a.title_on_disk(7), "BC");
  EXPECT_EQ(store::get_word(a.available_file(), 1), 0);
  EXPECT_EQ(a.count_on_disk(), 7);
  EXPECT_EQ(a.highest_on_disk(), 7);
  store_testing::expect_sound(a.p);
}

// A closed terminal (or SIGTERM) while entries wait in the loop: the entries confirmed so far
// are linked before the program ends, as leaving the loop would link them; one still on the
// form is not written.
TEST(AddEntries, StoppedBySignalLinksTheConfirmedEntriesFirst) {
  for (bool on_third_form : {false, true}) {
    SCOPED_TRACE(on_third_form ? "stopped on the third form" : "stopped at the choice");
    Adding a;
    a.entry("ALIEN");
    a.p.keys({"A"});
    a.entry("BRAZIL");
    if (on_third_form) a.p.keys({"A", "C", "H"});
    a.p.keyboard.set_answerer([&a]() -> std::string {
      if (a.p.keyboard.pending() == 0) throw platform::Terminated(1);
      return {};
    });
    EXPECT_THROW(entries::add_entries(a.p.app), platform::Terminated);
    a.p.keyboard.set_answerer({});
    EXPECT_EQ(a.record(1)[0], '1');
    EXPECT_EQ(a.record(2)[0], '1');
    EXPECT_EQ(a.record(3), "");
    EXPECT_EQ(a.count_on_disk(), 2);
    store_testing::expect_sound(a.p);
  }
}

TEST(AddEntries, ABatchThatCouldNotBeLinkedStillHasItsCountersOnDisk) {
  Adding a;
  // The first read asks the entry file whether record 1 is free, the second reads it back to
  // link it.
  a.p.faults.fail(platform::FaultyFiles::kRead, 2, 2);
  a.entry("ALIEN");
  a.p.keys({"M", keys::kEsc});
  entries::add_entries(a.p.app);

  EXPECT_TRUE(a.shown(1, "Error 2.  Unable to read A:FILMS.V."));
  EXPECT_EQ(a.record(1)[0], '0');  // counted, in no index, taken for deleted
  EXPECT_EQ(store_testing::disk_index(a.p, 1), std::vector<int>{});
  EXPECT_EQ(a.count_on_disk(), 1);
  EXPECT_EQ(a.highest_on_disk(), 1);
  // Counted but in no index: the checker sees a waiting entry that Recover takes in.
  const store::CheckReport report = store_testing::check_files(a.p.disk());
  EXPECT_TRUE(report.has(store::FaultKind::kEntryCount)) << store_testing::fault_lines(report);
  EXPECT_TRUE(report.has(store::FaultKind::kWaitingEntry));
  EXPECT_EQ(report.mend_line(), "2 faults: Recover lost data would mend them.");
  // So the next addition, in this run or the next, does not overwrite it.
  a.add({"BRAZIL"});
  EXPECT_EQ(a.title_on_disk(1), "ALIEN");
  EXPECT_EQ(a.title_on_disk(2), "BRAZIL");
}

// The set is closed and opened again after the fifth addition; when the user cancels the
// open, the file is given up with the five entries waiting for Recover past the highest
// number, and the next run gives their numbers to nobody.
TEST(AddEntries, ACancelledReopenAtTheFifthAdditionGivesTheFileUpAndItsNumbersToNobody) {
  Adding a;
  for (const char* t : {"ALIEN", "BRAZIL", "CHINATOWN", "DUNE", "ERASERHEAD"}) {
    a.entry(t);
    a.p.keys({"A"});
  }
  a.p.faults.fail(platform::FaultyFiles::kOpen, 1, 2);
  a.p.keys({keys::kEsc});
  entries::add_entries(a.p.app);
  EXPECT_FALSE(a.p.app.file.selected());
  EXPECT_LE(a.p.app.file.entry_handle, 4);
  const store::CheckReport waiting = store_testing::check_files(a.p.disk());
  EXPECT_EQ(waiting.mend_line(), "5 faults: Recover lost data would mend them.")
      << store_testing::fault_lines(waiting);

  ASSERT_TRUE(store_testing::open_video_file(a.p, "FILMS", "A:"));
  a.add({"FARGO"});
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(a.record(n)[0], '0') << n;
  EXPECT_EQ(a.title_on_disk(5), "ERASERHEAD");
  EXPECT_EQ(a.title_on_disk(6), "FARGO");
  EXPECT_EQ(a.record(6)[0], '1');
}

struct WriteFault {
  int status;
  std::string reason;
};
void PrintTo(const WriteFault& f, std::ostream* os) {
  *os << "status " << f.status;
}

class FailedAddition : public testing::TestWithParam<WriteFault> {};

TEST_P(FailedAddition, DropsTheEntryShowsWhyAndLinksTheOnesBefore) {
  Adding a;
  a.p.faults.fail(platform::FaultyFiles::kWrite, 3, GetParam().status);
  a.entry("ALIEN");
  a.p.keys({"A"});
  a.entry("BRAZIL");
  a.p.keys({"A"});
  a.entry("CHINATOWN");
  a.p.keys({keys::kEsc, "X"});  // cancels the error window; a key after the reason
  entries::add_entries(a.p.app);

  EXPECT_TRUE(a.shown(1, "Couldn't add the last entry.", 1));
  EXPECT_TRUE(a.shown(3, GetParam().reason, 1));
  EXPECT_TRUE(a.shown(14, "Press any key to continue: ", 27));
  ASSERT_EQ(a.entry_file().size(), 2u * store::kRecordLength);
  EXPECT_EQ(a.record(1)[0], '1');
  EXPECT_EQ(a.record(2)[0], '1');
  EXPECT_EQ(a.count_on_disk(), 2);
  EXPECT_EQ(a.highest_on_disk(), 2);
  EXPECT_EQ(a.p.app.file.entry_count, 2);
  EXPECT_EQ(a.p.app.file.highest_entry, 2);

  // Nothing was counted for the dropped entry: the next addition gets its number.
  a.add({"DUNE"});
  EXPECT_EQ(a.title_on_disk(3), "DUNE");
  EXPECT_EQ(a.count_on_disk(), 3);
  store_testing::expect_sound(a.p);
}

TEST_P(FailedAddition, OfTheFirstEntryLeavesTheReasonOnScreen) {
  Adding a;
  a.p.faults.fail(platform::FaultyFiles::kWrite, 1, GetParam().status);
  a.entry("ALIEN");
  // Without a key after the error window the reason is still waiting for one.
  a.p.keys({keys::kEsc});
  EXPECT_TRUE(a.p.run(entries::add_entries).script_ended);
  EXPECT_EQ(a.p.text(14, 27, 53), "Press any key to continue: ");
  EXPECT_EQ(a.p.text(1, 1, 28), "Couldn't add the last entry.");
  EXPECT_EQ(a.p.text(3, 1, static_cast<int>(GetParam().reason.size())), GetParam().reason);
  EXPECT_EQ(a.p.attr(3, 1), screen_testing::role(6, a.p.app.screen.colour_flag));
  EXPECT_EQ(a.entry_file(), "");
  EXPECT_EQ(a.p.app.file.entry_count, 0);
  store_testing::expect_sound(a.p);
}

INSTANTIATE_TEST_SUITE_P(Statuses, FailedAddition,
                         testing::Values(WriteFault{255, "The disk is write protected."},
                                         WriteFault{2, "Drive not ready or disk is full."},
                                         WriteFault{261, "Drive not ready or disk is full."}));

// Every open, read, write and close of two add loops (five entries, the first on a number
// from the free-entry list, then two more) fails in turn, and the program is killed before each
// write: see fault_sweep_testing.h for what every run must leave.
TEST(AddEntriesFaults, EveryCallOfTwoAddLoopsWithTheirBatchLinks) {
  using store_testing::Fields;
  struct Typed {
    std::string title, year, director;  // lines 1 to 3 of the form
  };
  const std::vector<Typed> added[] = {
      {{"BLADE RUNNER", "1982", "SCOTT, RIDLEY"},
       {"ZELIG", "1983", "ALLEN, WOODY"},
       {"CASABLANCA", "1942", "CURTIZ, MICHAEL"},
       {"ANNIE HALL", "1977", "ALLEN, WOODY"},
       {"BATMAN", "1989", "BURTON, TIM"}},
      {{"HEATHERS", "1989", "LEHMANN, MICHAEL"}, {"AMADEUS", "1984", "FORMAN, MILOS"}}};
  store_testing::SweptOperation<TestProgram> loops;
  loops.prepare = [](TestProgram& p) {
    store_testing::create_video_file(p, "FILMS", store_testing::kAllIndexesOn, "A:");
    for (const Fields& f : {Fields{"BRAZIL", "1985", "GILLIAM, TERRY", "3", "", ""},
                            Fields{"DUNE", "1984", "LYNCH, DAVID", "3", "", ""},
                            Fields{"HEAT", "1995", "MANN, MICHAEL", "1", "", ""},
                            Fields{"ALIEN", "1979", "SCOTT, RIDLEY", "3", "", ""}})
      ASSERT_NE(store_testing::add_entry(p.app, f), 0);
    store_testing::delete_entry(p.app, 2);
    // As after opening the file: the chains are read from the disk.
    store::forget_chain_cache(p.app);
  };
  loops.operate = [&](TestProgram& p) {
    for (const auto& loop : added) {
      std::vector<std::string> keys;
      for (std::size_t i = 0; i < loop.size(); ++i) {
        for (const std::string* line : {&loop[i].title, &loop[i].year, &loop[i].director}) {
          for (char c : *line) keys.emplace_back(1, c);
          keys.push_back(keys::kReturn);
        }
        keys.insert(keys.end(), {keys::kEsc, keys::kReturn, "N", i + 1 < loop.size() ? "A" : "M"});
      }
      store_testing::stage_keys(p, keys);
      if (!p.app.file.selected()) return;
      p.run(entries::add_entries);
    }
  };
  // Stopped before any write, the file holds nothing that Recover does not mend: entries
  // waiting, entries linked half-way, the reused number 2 counted from its claim on.
  loops.also = [](TestProgram&, const store_testing::SweepRun& run) {
    if (!run.killed) return;
    EXPECT_FALSE(run.report.needs(store::Mend::kFix) || run.report.needs(store::Mend::kNeither))
        << store_testing::fault_lines(run.report);
  };
  EXPECT_GT(store_testing::sweep_faults(loops), 100);
}

}  // namespace
