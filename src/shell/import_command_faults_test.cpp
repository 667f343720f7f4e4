#include <gtest/gtest.h>

#include <sstream>

#include "maint/csv_import.h"
#include "shell/app.h"
#include "shell/create_file.h"
#include "shell/import_command.h"
#include "store/fault_sweep_testing.h"
#include "store/file_set.h"
#include "store/store_testing.h"
#include "store/test_program.h"

using TestProgram = TestProgramOf<App>;

namespace {

// Every open, read, write and close of an import into a video file that is not there yet fails
// in turn, and the program is killed before each write: the file is made as the import command
// makes it (every index ON, its name the title), then the rows come. See
// fault_sweep_testing.h for what every run must leave; until the name file is written there is
// no video file to look at.
TEST(ImportCommandFaults, EveryCallOfAnImportIntoANewVideoFile) {
  store_testing::SweptOperation<TestProgram> importing;
  importing.prepare = [](TestProgram&) {};
  importing.operate = [](TestProgram& p) {
    std::ostringstream err;
    p.run([&](App& app) {
      maint::import_csv(app, "Title,Year\nHeat,1995\nAlien,1979\nZelig,1983\n", err,
                        [&app](search::Program&) {
                          app.file.title = "FILMS";
                          store::name_file_set(app.file, "", "FILMS");
                          return shell::make_video_file(app);
                        });
    });
  };
  importing.left_no_file = [](const TestProgram& p) {
    return store_testing::file_bytes(p, "FILMS.VNA").empty();
  };
  {
    TestProgram p;
    importing.operate(p);
    EXPECT_EQ(
        store_testing::field_on_disk(store_testing::file_bytes(p, "FILMS.V"), 3, store::kTitle),
        "Zelig");
  }
  EXPECT_GT(store_testing::sweep_faults(importing), 20);
}

}  // namespace
