#include <gtest/gtest.h>

#include "shell/app.h"
#include "shell/exit_path.h"
#include "store/fault_sweep_testing.h"
#include "store/store_testing.h"
#include "store/test_program.h"

using TestProgram = TestProgramOf<App>;

namespace {

// Leaving the program closes the video file, and the close is where the disk says whether what
// was written since it was opened is kept: every close fails in turn, and each failure is told
// (see fault_sweep_testing.h for what every run must leave).
TEST(ExitPathFaults, EveryCallOfLeavingTheProgram) {
  store_testing::SweptOperation<TestProgram> leaving;
  leaving.prepare = [](TestProgram& p) {
    store_testing::create_video_file(p, "FILMS", store_testing::kAllIndexesOn, "A:");
    for (const char* title : {"ALIEN", "BRAZIL"})
      ASSERT_NE(store_testing::add_entry(p.app, {title, "1980", "SCOTT, RIDLEY", "3", "", ""}), 0);
  };
  leaving.operate = [](TestProgram& p) {
    store_testing::stage_keys(p, {"N"});
    p.run([](App& app) { shell::exit_path(app); });
  };
  EXPECT_GE(store_testing::sweep_faults(leaving), 6);
}

}  // namespace
