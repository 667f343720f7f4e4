#include "platform/file_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "platform/disk_files.h"
#include "platform/link_targets_testing.h"
#include "platform/status.h"

namespace fs = std::filesystem;

namespace {

// A child process that takes the lock through a disk of its own and holds it until killed; the
// pipe tells when it has it.
pid_t holding_child(const fs::path& folder) {
  int ready[2];
  if (pipe(ready) != 0) return -1;
  pid_t child = fork();
  if (child == 0) {
    platform::DiskFiles disk(folder.string());
    int lock = 0, holder = 0;
    char told = disk.lock("FILMS.VLK", lock, holder) == 0 ? 'y' : 'n';
    if (write(ready[1], &told, 1) != 1) _exit(1);
    for (;;) pause();
  }
  char told = 0;
  close(ready[1]);
  if (read(ready[0], &told, 1) != 1 || told != 'y') child = -1;
  close(ready[0]);
  return child;
}

int holder_seen_by_a_child(const fs::path& folder) {
  int answer[2];
  if (pipe(answer) != 0) return -1;
  pid_t child = fork();
  if (child == 0) {
    platform::DiskFiles disk(folder.string());
    int holder = -1;
    disk.lock_holder("FILMS.VLK", holder);
    _exit(write(answer[1], &holder, sizeof holder) == sizeof holder ? 0 : 1);
  }
  close(answer[1]);
  int holder = -1;
  if (read(answer[0], &holder, sizeof holder) != sizeof holder) holder = -1;
  close(answer[0]);
  waitpid(child, nullptr, 0);
  return holder;
}

TEST(FileLock, AnotherProgramIsToldWhoHoldsItUntilThatProgramIsKilled) {
  platform_testing::TemporaryFolder folder;
  pid_t child = holding_child(folder.path);
  ASSERT_GT(child, 0);
  platform::DiskFiles disk(folder.path.string());
  int lock = 0, holder = 0;
  EXPECT_EQ(disk.lock("films.vlk", lock, holder), status::kLockViolation);  // any case
  EXPECT_EQ(holder, child);
  EXPECT_EQ(disk.lock_holder("FILMS.VLK", holder), 0);
  EXPECT_EQ(holder, child);

  kill(child, SIGKILL);  // no chance to give anything up
  waitpid(child, nullptr, 0);
  ASSERT_TRUE(fs::exists(folder.path / "FILMS.VLK"));  // left behind, but held by nobody
  EXPECT_EQ(disk.lock_holder("FILMS.VLK", holder), 0);
  EXPECT_EQ(holder, 0);
  EXPECT_EQ(disk.lock("FILMS.VLK", lock, holder), 0);
  disk.unlock(lock);
  EXPECT_FALSE(fs::exists(folder.path / "FILMS.VLK"));
}

// Record locks are the process's: a second disk of the same process must be told too, and its
// try must not give up the lock the first one holds, as closing a descriptor of the file would.
TEST(FileLock, ASecondDiskOfTheSameProgramIsToldAndTheFirstKeepsIt) {
  platform_testing::TemporaryFolder folder;
  platform::DiskFiles first(folder.path.string()), second(folder.path.string());
  int lock = 0, other = 0, holder = 0;
  ASSERT_EQ(first.lock("FILMS.VLK", lock, holder), 0);
  EXPECT_EQ(second.lock("FILMS.VLK", other, holder), status::kLockViolation);
  EXPECT_EQ(holder, getpid());
  EXPECT_EQ(second.lock_holder("FILMS.VLK", holder), 0);
  EXPECT_EQ(holder, getpid());
  EXPECT_EQ(holder_seen_by_a_child(folder.path), getpid());

  first.unlock(lock);
  EXPECT_EQ(holder_seen_by_a_child(folder.path), 0);
  EXPECT_EQ(second.lock("FILMS.VLK", other, holder), 0);
}

TEST(FileLock, ADiskGivesItsLocksUpWhenItGoes) {
  platform_testing::TemporaryFolder folder;
  int lock = 0, holder = 0;
  {
    platform::DiskFiles gone(folder.path.string());
    ASSERT_EQ(gone.lock("FILMS.VLK", lock, holder), 0);
  }
  EXPECT_FALSE(fs::exists(folder.path / "FILMS.VLK"));
  EXPECT_EQ(holder_seen_by_a_child(folder.path), 0);
}

// What is not a plain file under the lock's name is in the way: no lock is taken through it, and
// it is told apart from a lock another program holds, so that nobody writes the file unlocked.
TEST(FileLock, ALinkOrAFolderInPlaceOfTheLockFileIsInTheWay) {
  const struct {
    const char* what;
    void (*put)(const fs::path& lock, const fs::path& folder);
  } in_the_way[] = {
      {"a link to FILMS.V",
       [](const fs::path& lock, const fs::path& f) { fs::create_symlink(f / "FILMS.V", lock); }},
      {"a link to nothing",
       [](const fs::path& lock, const fs::path& f) { fs::create_symlink(f / "GONE", lock); }},
      {"a folder", [](const fs::path& lock, const fs::path&) { fs::create_directory(lock); }},
      {"a pipe",
       [](const fs::path& lock, const fs::path&) { ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); }},
  };
  for (const auto& w : in_the_way) {
    SCOPED_TRACE(w.what);
    platform_testing::TemporaryFolder folder;
    platform_testing::put_video_file_set(folder.path);
    fs::remove(folder.path / "FILMS.VLK");
    w.put(folder.path / "FILMS.VLK", folder.path);
    platform::DiskFiles disk(folder.path.string());
    int lock = 0, holder = 0;
    EXPECT_EQ(disk.lock("FILMS.VLK", lock, holder), status::kLockViolation);
    EXPECT_EQ(holder, platform::kLockFileInTheWay);
    // Asked who holds it, as a check or an export asks: told at once, a pipe not waited on.
    holder = 0;
    EXPECT_EQ(disk.lock_holder("FILMS.VLK", holder), 0);
    EXPECT_EQ(holder, platform::kLockFileInTheWay);
    EXPECT_EQ(platform_testing::file_bytes(folder.path / "FILMS.V"), "the bytes of FILMS.V");
    EXPECT_FALSE(fs::exists(folder.path / "GONE"));
  }
}

}  // namespace
