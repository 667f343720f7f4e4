#include <gtest/gtest.h>

#include <algorithm>

#include "maint/maint_testing.h"
#include "maint/recover.h"
#include "platform/keys.h"
#include "shell/app.h"
#include "shell/choose_file.h"
#include "store/fault_sweep_testing.h"
#include "store/selected_file.h"
#include "store/store_testing.h"
#include "store/test_program.h"

using TestProgram = TestProgramOf<App>;

namespace {

// Entries an addition left waiting when the program stopped: the ones opening the file offers
// to take in.
const std::pair<int, const char*> kWaiting[] = {{3, "CHINATOWN"}, {4, "DUNE"}};

// Every open, read, write and close of the Recover that choosing a video file with entries
// waiting offers fails in turn, and the program is killed before each write: see
// fault_sweep_testing.h for what every run must leave. Besides, an entry that waited is never
// lost: it is in use afterwards, or still waiting (or linked half-way) where Recover finds it.
// (Opening the file itself only reads, and leaves the facts and the printer settings as they were,
// without a word, when their files cannot be read.)
TEST(ChooseFileFaults, EveryCallOfTheRecoverOfferedWhenAFileWithEntriesWaitingIsOpened) {
  store_testing::SweptOperation<TestProgram> opening;
  opening.prepare = [](TestProgram& p) {
    maint_testing::films(p, {"ALIEN", "BRAZIL"});
    for (const auto& [n, title] : kWaiting) maint_testing::write_waiting(p, n, title);
    // Chosen from drive A, as choose_file opens it.
    store::give_up_file(p.app);
    p.app.file.prefix = "A:";
    p.app.file.entry_file_name = "FILMS.V";
    ASSERT_TRUE(shell::open_selected_file(p.app)) << p.dump();
  };
  opening.operate = [](TestProgram& p) {
    // The offer's key, Y to recover and the closing key.
    store_testing::stage_keys(p, {"X", "Y", "X"});
    p.run(maint::offer_recovery);
  };
  {
    TestProgram p;
    opening.prepare(p);
    opening.operate(p);
    EXPECT_TRUE(p.app.file.selected()) << p.dump();
    EXPECT_EQ(maint_testing::titles_in_use(p),
              (std::vector<std::string>{"ALIEN", "BRAZIL", "CHINATOWN", "DUNE"}));
  }
  opening.also = [](TestProgram& p, const store_testing::SweepRun& run) {
    const std::string entries = store_testing::file_bytes(p, "FILMS.V");
    const std::vector<std::string> in_use = maint_testing::titles_in_use(p);
    for (const auto& waiting : kWaiting) {
      const int n = waiting.first;
      const std::string title = waiting.second;
      const bool waits = std::any_of(
          run.report.faults.begin(), run.report.faults.end(), [n](const store::Fault& f) {
            return f.entry == n && (f.kind == store::FaultKind::kWaitingEntry ||
                                    f.kind == store::FaultKind::kHalfLinked);
          });
      EXPECT_EQ(store_testing::field_on_disk(entries, n, store::kTitle), title);
      EXPECT_TRUE(waits || std::find(in_use.begin(), in_use.end(), title) != in_use.end())
          << "entry " << n << ", " << title << ", waiting before, is lost";
    }
  };
  EXPECT_GT(store_testing::sweep_faults(opening), 20);
}

}  // namespace
