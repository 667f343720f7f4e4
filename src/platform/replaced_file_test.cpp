/*
 * Checks that a finished file takes over its name without touching what a link there points to,
 * and that an unfinished one leaves the old file as it was. Most tests go through write_whole,
 * which runs begin, write and finish in the order they need; one stops before finish to see the
 * new file thrown away. The last test covers same_file, which tells whether two paths mean one
 * file.
 */
#include "platform/replaced_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/link_targets_testing.h"
#include "platform/same_file.h"

namespace fs = std::filesystem;
using platform_testing::file_bytes;

namespace {

// Returns the first error number, or 0. On an early return the local object's destructor removes
// the unfinished new file.
int write_whole(const fs::path& path, const std::string& bytes, bool keep = false) {
  platform::ReplacedFile file;
  if (int error = file.begin(path.string(), keep)) return error;
  if (int error = file.write(bytes)) return error;
  return file.finish();
}

TEST(ReplacedFile, ALinkUnderTheNameIsReplacedAndWhatItPointsToIsLeftAlone) {
  for (const auto& target : platform_testing::link_targets()) {
    SCOPED_TRACE(target.what);
    platform_testing::TemporaryFolder folder;
    platform_testing::put_video_file_set(folder.path);
    const auto before = platform_testing::video_file_set(folder.path);
    target.make(folder.path, folder.path / "OUT.TXT");
    EXPECT_EQ(write_whole(folder.path / "OUT.TXT", "written", true), 0);
    EXPECT_EQ(platform_testing::video_file_set(folder.path), before);
    EXPECT_FALSE(fs::is_symlink(folder.path / "OUT.TXT"));
    // A hard link would pass the symlink check, so a count of 1 shows that the name no longer
    // shares its file with another.
    EXPECT_EQ(fs::hard_link_count(folder.path / "OUT.TXT"), 1u);
    // With keep set, the linked file's bytes are copied in first and differ by target, so just the
    // last 7 bytes, "written", are compared.
    EXPECT_EQ(
        file_bytes(folder.path / "OUT.TXT").substr(file_bytes(folder.path / "OUT.TXT").size() - 7),
        "written");
  }
}

TEST(ReplacedFile, TheOldFileStaysWholeUntilTheNewOneIsFinishedAndKeepsItsPermissions) {
  platform_testing::TemporaryFolder folder;
  const fs::path out = folder.path / "OUT.TXT";
  std::ofstream(out) << "old ";
  // Read and write for the owner alone is narrower than the mode a new file usually gets, so the
  // later check can tell that the mode was carried over.
  fs::permissions(out, fs::perms::owner_read | fs::perms::owner_write);
  {
    platform::ReplacedFile file;
    ASSERT_EQ(file.begin(out.string(), true), 0);
    ASSERT_EQ(file.write("and new"), 0);
    EXPECT_EQ(file_bytes(out), "old ");
  }  // never finished: thrown away
  EXPECT_EQ(file_bytes(out), "old ");
  // One entry, OUT.TXT itself: the destructor has removed the new file beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), fs::directory_iterator()), 1);

  ASSERT_EQ(write_whole(out, "and new", true), 0);
  EXPECT_EQ(file_bytes(out), "old and new");
  EXPECT_EQ(fs::status(out).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_EQ(write_whole(out, "anew"), 0);
  EXPECT_EQ(file_bytes(out), "anew");
}

// A new file left by a program killed before it finished goes with the next writing of the
// name; one of a program still running stays, and so does anything else.
TEST(ReplacedFile, NewFilesLeftByAProgramThatIsGoneAreRemoved) {
  platform_testing::TemporaryFolder folder;
  // The child ends at once and is then waited for. Until that wait its number would still count as
  // a process, and the leftover would be kept.
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ASSERT_GT(gone, 0);
  ::waitpid(gone, nullptr, 0);
  const std::string left = ".OUT.TXT.new-" + std::to_string(gone) + "-0";
  // The parent's number is used because it is another live process; this program's own number is
  // passed over before that is even looked up.
  const std::string running = ".OUT.TXT.new-" + std::to_string(::getppid()) + "-0";
  // The other two stay for their names: x is not a process number, and the last belongs to a
  // different target.
  const std::vector<std::string> kept = {running, ".OUT.TXT.new-x-0",
                                         ".OTHER.TXT.new-" + std::to_string(gone) + "-0"};
  for (const std::string& name : kept) std::ofstream(folder.path / name) << "part";
  std::ofstream(folder.path / left) << "part";
  ASSERT_EQ(write_whole(folder.path / "OUT.TXT", "whole"), 0);
  EXPECT_FALSE(fs::exists(folder.path / left));
  for (const std::string& name : kept) EXPECT_TRUE(fs::exists(folder.path / name)) << name;
  EXPECT_EQ(file_bytes(folder.path / "OUT.TXT"), "whole");
}

TEST(ReplacedFile, ADeviceIsWrittenIntoAsItIs) {
  EXPECT_EQ(write_whole("/dev/null", "printed"), 0);
  struct stat st {};
  // Had a new file been renamed over the name, this would find a regular file instead of a
  // character device.
  ASSERT_EQ(stat("/dev/null", &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
}

TEST(SameFile, ThroughLinksAndInAnyCase) {
  platform_testing::TemporaryFolder folder;
  platform_testing::put_video_file_set(folder.path);
  fs::create_directory(folder.path / "sub");
  const std::string own = (folder.path / "FILMS.VPO").string();
  for (const auto& target : platform_testing::link_targets()) {
    // The link has a name and folder of its own, so a match can only come from following it to its
    // file.
    const fs::path link = folder.path / "sub" / "LINK";
    target.make(folder.path, link);
    bool same = false;
    // The case doesn't say which file of the set it links to, so a match with one of them is
    // enough.
    for (const std::string& ending : platform_testing::video_file_endings())
      same =
          same || platform::same_file(link.string(), (folder.path / ("FILMS" + ending)).string());
    EXPECT_TRUE(same) << target.what;
    fs::remove(link);
  }
  struct Case {
    std::string path;
    bool same;
  };
  // Parent steps and letter case don't matter, but a longer name or the same name in another
  // folder is a different file.
  const Case cases[] = {
      {(folder.path / "sub" / ".." / "FILMS.VPO").string(), true},
      {(folder.path / "films.vpo").string(), true},
      {(folder.path / "sub" / ".." / "Films.VPO").string(), true},
      {(folder.path / "FILMS.VPOX").string(), false},
      {(folder.path / "sub" / "FILMS.VPO").string(), false},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::same_file(c.path, own), c.same) << c.path;
  // A name not on the disk yet, in another case, is the same name to the program.
  EXPECT_TRUE(
      platform::same_file((folder.path / "films.x").string(), (folder.path / "FILMS.X").string()));
}

}  // namespace
