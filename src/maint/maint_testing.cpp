/*
 * Sets up video files through store_testing and judges a run by the bytes it left on the disk.
 * titles_in_use and entries_in_use share records_in_use, which reads those bytes afresh at each
 * call, while csv_of joins them with the program's tables in memory. run_again works on a copy of
 * the folder, so the files a test is looking at stay as they were. Linking this code in also sets
 * the next run of the fault sweeps.
 */
#include "maint/maint_testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "maint/csv_export.h"
#include "maint/recover.h"
#include "store/entry_record.h"
#include "store/fault_sweep_testing.h"
#include "store/pointer_file.h"
#include "store/record_layout.h"
#include "store/store_testing.h"
#include "store/video_file_bytes.h"
#include "store/words.h"
#include "text/text.h"

namespace maint_testing {
namespace {

// The fault sweeps' next run after a kill takes the recovery the program offers on opening,
// whatever floor the swept operation is on: any key for the message, Y for the procedure, any
// key for its closing message.
using NextRun = TestProgramOf<search::Program>;
// The bool is there for its initialiser, which makes the call at start-up without a test having to
// ask.
const bool recovery_set = [] {
  store_testing::set_next_run(
      {[] { return std::make_unique<NextRun>(); },
       [](ProgramDoubles& p) {
         // The cast holds only while p is of the type the function above makes: change the two
         // together.
         static_cast<NextRun&>(p).run(maint::offer_recovery, {"X", "Y", "X"});
       }});
  return true;
}();

const char* const kDirectors[] = {"SCOTT, RIDLEY", "ALLEN, WOODY", "LYNCH, DAVID", "MANN, MICHAEL"};

}  // namespace

// A failed ASSERT leaves this function only, and the calling test goes on. The directors repeat
// after four: the fifth title has k = 4, so the year 1984 and the first director again.
void films(ProgramDoubles& p, const std::vector<std::string>& titles) {
  store_testing::create_video_file(p, "FILMS", store_testing::kAllIndexesOn, "A:");
  int k = 0;
  for (const std::string& t : titles) {
    const store_testing::Fields f{t, std::to_string(1980 + k), kDirectors[k % 4], "3", "", ""};
    ASSERT_NE(store_testing::add_entry(p.store_program(), f), 0);
    ++k;
  }
}

void write_waiting(ProgramDoubles& p, int n, const std::string& title) {
  store::Program& app = p.store_program();
  store_testing::fill_entry(app, {title, "1999", "HAWKS, HOWARD", "2", "", ""});
  // The record is written from app.current, so fill_entry has to come first.
  ASSERT_EQ(store::write_new_entry(app, n, app.current), 0);
}

namespace {

// The records of the entries in use on the disk, in number order.
std::vector<std::string> records_in_use(const ProgramDoubles& p, const std::string& entry_file) {
  const std::string entries = store_testing::file_bytes(p, entry_file);
  // The bound comes from the pointer file (FILMS.VPO for FILMS.V), so a record written past the
  // highest number is not looked at.
  const int highest =
      store::get_word(store_testing::file_bytes(p, entry_file + "PO"), store::kHighestWord);
  std::vector<std::string> records;
  for (int n = 1; n <= highest; ++n) {
    std::string r = store_testing::record(entries, n);
    // The status is the record's first character; one with an empty header, as write_waiting
    // leaves it, is passed over.
    if (r.starts_with("1")) records.push_back(std::move(r));
  }
  return records;
}

}  // namespace

std::vector<std::string> titles_in_use(const ProgramDoubles& p, const std::string& entry_file) {
  std::vector<std::string> titles;
  for (const std::string& r : records_in_use(p, entry_file))
    titles.push_back(text::trim_right(
        r.substr(store::field_offset(store::kTitle), store::field_length(store::kTitle))));
  return titles;
}

std::vector<std::string> entries_in_use(const ProgramDoubles& p, const std::string& entry_file) {
  std::vector<std::string> texts;
  for (const std::string& r : records_in_use(p, entry_file))
    texts.push_back(text::trim_right(r.substr(store::kHeaderLength)));
  // With the header cut off and the order fixed, two files compare equal however their entries are
  // numbered; an entry brought in twice still shows twice.
  std::sort(texts.begin(), texts.end());
  return texts;
}

void run_again(const ProgramDoubles& left,
               const std::function<void(TestProgramOf<search::Program>&)>& operate,
               const std::function<void(TestProgramOf<search::Program>&)>& check) {
  TestProgramOf<search::Program> next;
  // Subfolders are not copied, so an operation that needs another drive's folder has to set it up
  // itself.
  for (const auto& file : std::filesystem::directory_iterator(left.folder))
    if (file.is_regular_file())
      std::filesystem::copy_file(file.path(),
                                 std::filesystem::path(next.folder) / file.path().filename());
  ASSERT_TRUE(store_testing::open_video_file(next, "FILMS", "A:"));
  operate(next);
  check(next);
}

std::string csv_of(const ProgramDoubles& p) {
  store::VideoFileBytes bytes;
  EXPECT_EQ(store::read_video_file_bytes(*p.files, "FILMS.V", bytes).status, 0);
  std::ostringstream out, err;
  EXPECT_TRUE(maint::export_csv(p.store_program().tables, bytes, out, err));
  EXPECT_EQ(err.str(), "");
  return out.str();
}

}  // namespace maint_testing
