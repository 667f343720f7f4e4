/*
 * Checks the fault injection against real files in a temporary folder, made anew for each test.
 * The tests set a fault, run operations through the wrapper, and then compare the statuses, the
 * counts and the bytes left on disk, which are read back with a plain stream so that the check
 * itself is neither counted nor failed.
 */
#include "platform/faulty_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/disk_files.h"

namespace fs = std::filesystem;

namespace {

class FaultyFilesTest : public ::testing::Test {
 protected:
  static std::string make_folder() {
    // mkdtemp replaces the six X characters in place, so the name has to be in a string it can
    // write to.
    std::string templ = (fs::temp_directory_path() / "zornix-faults-XXXXXX").string();
    return mkdtemp(templ.data());
  }
  ~FaultyFilesTest() override { fs::remove_all(folder); }

  int create(const std::string& name) {
    int handle = 0;
    EXPECT_EQ(faults.open(name, platform::kModeCreate, platform::kAccessReadWrite, handle), 0);
    return handle;
  }
  int write(int handle, std::int64_t offset, std::string_view bytes) {
    std::size_t written = 0;
    return faults.write(handle, offset, bytes, written);
  }
  std::string on_disk(const std::string& name) {
    std::ifstream in(fs::path(folder) / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // The order of these three matters: members are built from the top down, the disk needs the
  // folder's name and the wrapper needs the disk.
  std::string folder = make_folder();
  platform::DiskFiles disk{folder};
  platform::FaultyFiles faults{disk};
};

// A full disk: a write that would take a file past the size writes what fits and fails as a
// full disk does; writes within it, and cutting the file back, still work.
TEST_F(FaultyFilesTest, AFullDiskRefusesWritesPastItsSize) {
  int h = create("X.V");
  faults.refuse_writes_past(6);
  std::size_t written = 0;
  EXPECT_EQ(faults.write(h, 0, "abcd", written), 0);
  // The file holds 4 bytes and may reach 6, so only "ef" goes in.
  EXPECT_EQ(faults.write(h, 4, "efgh", written), 10);
  EXPECT_EQ(written, 2u);
  EXPECT_EQ(faults.write(h, 8, "ij", written), 10);
  EXPECT_EQ(written, 0u);
  EXPECT_EQ(write(h, 0, "AB"), 0);
  EXPECT_EQ(faults.resize(h, 4), 0);
  // Three direct writes, one through the helper and the resize, which counts as a write.
  EXPECT_EQ(faults.count(platform::FaultyFiles::kWrite), 5);
  EXPECT_EQ(faults.close(h), 0);
  EXPECT_EQ(on_disk("X.V"), "ABcd");
}

TEST_F(FaultyFilesTest, TheNthOperationFromNowFailsAndDoesNothing) {
  int h = create("X.V");
  ASSERT_EQ(write(h, 0, "a"), 0);  // counted before the fault is set
  faults.fail(platform::FaultyFiles::kWrite, 2, 255);
  EXPECT_EQ(write(h, 1, "b"), 0);
  EXPECT_EQ(write(h, 2, "c"), 255);
  EXPECT_EQ(write(h, 3, "d"), 0);
  EXPECT_EQ(faults.count(platform::FaultyFiles::kWrite), 4);
  EXPECT_EQ(faults.count(platform::FaultyFiles::kRead), 0);

  faults.fail(platform::FaultyFiles::kSync, 1, 31);
  EXPECT_EQ(faults.sync(h), 31);
  EXPECT_EQ(faults.sync(h), 0);
  EXPECT_EQ(faults.count(platform::FaultyFiles::kSync), 2);

  faults.fail(platform::FaultyFiles::kClose, 1, 10);
  EXPECT_EQ(faults.close(h), 10);
  EXPECT_EQ(faults.close(h), 0);  // the handle was still open
  // The failed "c" leaves a gap at offset 2 that reads as a zero byte once "d" is written at 3;
  // the length is given because the literal has a zero inside.
  EXPECT_EQ(on_disk("X.V"), std::string("ab\0d", 4));
}

TEST_F(FaultyFilesTest, EveryWriteCanBeMadeToFailInTurn) {
  auto operation = [&] {
    int h = 0;
    if (int s = faults.open("T.V", platform::kModeCreate, platform::kAccessReadWrite, h)) return s;
    int status = 0;
    for (int i = 0; i < 3 && status == 0; ++i) status = write(h, i, "x");
    // The result of the close is dropped so that the status of the write is what comes back.
    faults.close(h);
    return status;
  };
  int before = faults.count(platform::FaultyFiles::kWrite);
  ASSERT_EQ(operation(), 0);
  int writes = faults.count(platform::FaultyFiles::kWrite) - before;
  ASSERT_EQ(writes, 3);
  for (int n = 1; n <= writes; ++n) {
    // The number is counted from now, so n needs no allowance for the writes of earlier rounds.
    faults.fail(platform::FaultyFiles::kWrite, n, 10);
    EXPECT_EQ(operation(), 10) << n;
    // The loop stops at the failed write, so n - 1 bytes remain: none for n = 1, two for n = 3.
    // This also relies on the create mode emptying the file of the round before.
    EXPECT_EQ(on_disk("T.V").size(), static_cast<std::size_t>(n - 1)) << n;
  }
}

TEST_F(FaultyFilesTest, ADriveThatIsNotReady) {
  int on_a = 0;
  ASSERT_EQ(faults.open("A:A.V", platform::kModeCreate, platform::kAccessReadWrite, on_a), 0);
  int plain = create("P.V");
  faults.set_drive_ready('a', false);
  int h = 0;
  std::string name;
  std::int64_t length = 0;
  EXPECT_EQ(faults.open("A:B.V", platform::kModeCreate, platform::kAccessReadWrite, h), 2);
  EXPECT_EQ(write(on_a, 0, "x"), 2);
  EXPECT_EQ(faults.size(on_a, length), 2);
  // The refused close leaves the handle open, which the write and close after the drive is ready
  // again depend on.
  EXPECT_EQ(faults.close(on_a), 2);
  EXPECT_EQ(faults.find_first("A:*.V", 0, name), 2);
  EXPECT_EQ(write(plain, 0, "x"), 0);  // a name without a drive is the working folder
  faults.set_drive_ready('A', true);
  EXPECT_EQ(write(on_a, 0, "y"), 0);
  EXPECT_EQ(faults.close(on_a), 0);
  EXPECT_EQ(faults.close(plain), 0);
  // Only "y" is there, as the "x" was refused before it reached the disk.
  EXPECT_EQ(on_disk("A.V"), "y");
  EXPECT_FALSE(fs::exists(fs::path(folder) / "B.V"));
}

TEST_F(FaultyFilesTest, AlwaysFailingUntilCleared) {
  faults.fail_always(platform::FaultyFiles::kOpen, 258);
  int h = 0;
  EXPECT_EQ(faults.open("X.V", platform::kModeCreate, platform::kAccessReadWrite, h), 258);
  EXPECT_EQ(faults.open("X.V", platform::kModeCreate, platform::kAccessReadWrite, h), 258);
  faults.clear();
  EXPECT_EQ(faults.open("X.V", platform::kModeCreate, platform::kAccessReadWrite, h), 0);
  EXPECT_EQ(faults.close(h), 0);
  // Two failed opens and one that worked; clear does not set the count back.
  EXPECT_EQ(faults.count(platform::FaultyFiles::kOpen), 3);
}

}  // namespace
