/*
 * Runs platform::DiskFiles against temporary folders on the real file system and checks what ends
 * up there. The typed fixture runs its tests twice, once on the bare disk and once through the
 * FaultyFiles wrapper, while the plain tests after it build a DiskFiles directly to cover killed
 * programs, files cut short, the program folder, the environment and the errno table. A test
 * typically seeds its folder with put, works through DOS names, and reads the result back with
 * get, which uses ordinary streams and so does not depend on the code being tested. Expected
 * statuses are written as numbers, so a changed constant shows up as a failure.
 */
#include "platform/disk_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/faulty_files.h"

namespace fs = std::filesystem;

namespace {

// mkdtemp overwrites the XXXXXX in place, so it needs the string's own writable buffer. On failure
// the result is empty, and a DiskFiles on an empty working folder answers 2 (not ready) for
// unmapped names.
std::string make_folder() {
  std::string templ = (fs::temp_directory_path() / "zornix-disk-XXXXXX").string();
  char* made = mkdtemp(templ.data());
  return made ? std::string(made) : std::string();
}

// Missing parent folders are made too, so "sub/IN.VNA" needs no setup. The temporary stream is
// closed at the end of its statement, so the bytes are in the file when put returns.
void put(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// A file that is missing or cannot be opened gives an empty string, just as an empty file does;
// check existence separately where the difference matters.
std::string get(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

// The same contract holds for the real disk and for the fault injector with no faults set.
// Outside the unnamed namespace the two keep their names short in the tests' names.
struct RealDisk {
  // No drives are passed, so any letter stands for the working folder until a test maps it.
  explicit RealDisk(const std::string& folder) : disk(folder) {}
  platform::Files& files() { return disk; }
  platform::DiskFiles disk;
};
// The wrapper is built from disk, so disk must stay declared before faults: members are
// constructed in declaration order and destroyed in reverse.
struct FaultyDisk {
  explicit FaultyDisk(const std::string& folder) : disk(folder), faults(disk) {}
  platform::Files& files() { return faults; }
  platform::DiskFiles disk;
  platform::FaultyFiles faults;
};

namespace {

template <typename T>
class FilesContract : public ::testing::Test {
 protected:
  // under is built from folder, so folder has to be declared first among the members.
  FilesContract() : folder(make_folder()), under(folder) {}
  // The folder goes while under is still alive, since members are destroyed after this body. Files
  // a failed test left open are closed later, which works because an open descriptor outlives its
  // name.
  ~FilesContract() override { fs::remove_all(folder); }

  platform::Files& files() { return under.files(); }
  platform::DiskFiles& disk() { return under.disk; }

  // The handle starts at -1 so that a 0 in last_handle after a failure proves that open itself
  // cleared it.
  int open(const std::string& name, int mode = platform::kModeOpen,
           int access = platform::kAccessReadWrite) {
    int handle = -1;
    int status = files().open(name, mode, access, handle);
    last_handle = handle;
    return status;
  }
  // Makes a single read from offset 0, so contents beyond 4096 bytes would be cut off; the tests
  // that use it keep their files small.
  std::string read_all(int handle) {
    std::string buffer(4096, '\0');
    std::size_t got = 0;
    EXPECT_EQ(files().read(handle, 0, buffer.size(), buffer.data(), got), 0);
    buffer.resize(got);
    return buffer;
  }
  // Collects names until a status other than 0 and expects that one to be 274, no more files. An
  // error from find_first therefore fails here too. Attributes of 0 leave folders out, and
  // first_status lets the caller tell an empty listing from one that ended later.
  std::vector<std::string> listing(const std::string& pattern, int* first_status = nullptr) {
    std::vector<std::string> names;
    std::string name;
    int status = files().find_first(pattern, 0, name);
    if (first_status) *first_status = status;
    while (status == 0) {
      names.push_back(name);
      status = files().find_next(name);
    }
    EXPECT_EQ(status, 274) << pattern;
    return names;
  }

  std::string folder;
  T under;
  int last_handle = -1;
};

using Implementations = ::testing::Types<RealDisk, FaultyDisk>;
// The fixture is a template, so test bodies must reach its members through this->; a bare name
// would not be looked up in the dependent base class.
TYPED_TEST_SUITE(FilesContract, Implementations);

TYPED_TEST(FilesContract, NewFilesKeepTheProgramsSpellingAndOpenUnderAnyCase) {
  fs::create_directory(fs::path(this->folder) / "films");
  struct Case {
    const char* created;
    const char* on_disk;
    std::vector<const char*> also_opens;
  };
  // In the second case A is not mapped, so the path starts at the working folder; the empty part
  // before the first backslash is skipped, FILMS matches the existing "films", and the new file
  // keeps the spelling TU1.V0. In the third, ".." steps back from films to the working folder,
  // which is allowed because a folder was entered first.
  const Case cases[] = {
      {"FILMS.V", "FILMS.V", {"films.v", "A:FILMS.V", "a:\\Films.V", "C:\\FILMS.V"}},
      {"A:\\FILMS\\TU1.V0",
       "films/TU1.V0",
       {"A:\\films\\tu1.v0", "FILMS\\TU1.V0", "B:FILMS/TU1.V0"}},
      {"A:\\FILMS\\..\\UP.V", "UP.V", {"UP.V"}},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(this->open(c.created, platform::kModeCreate), 0) << c.created;
    int handle = this->last_handle;
    // Handles start at 5, and 0 stands for a failed open.
    EXPECT_GT(handle, 4);
    std::size_t written = 0;
    // The file's contents are its own DOS name, so opening the wrong file under another spelling
    // would show in the comparison.
    ASSERT_EQ(this->files().write(handle, 0, c.created, written), 0);
    ASSERT_EQ(this->files().close(handle), 0);
    EXPECT_EQ(get(fs::path(this->folder) / c.on_disk), c.created);
    for (const char* other : c.also_opens) {
      ASSERT_EQ(this->open(other, platform::kModeOpen, platform::kAccessRead), 0) << other;
      EXPECT_EQ(this->read_all(this->last_handle), c.created) << other;
      EXPECT_EQ(this->files().close(this->last_handle), 0);
    }
  }
}

TYPED_TEST(FilesContract, CreateEmptiesAFileWhateverItsCase) {
  put(fs::path(this->folder) / "films.v", "old contents");
  // There is no exact FILMS.V, so the name resolves to films.v and that file is truncated; the
  // last check makes sure no second file appeared beside it.
  ASSERT_EQ(this->open("FILMS.V", platform::kModeCreate), 0);
  EXPECT_EQ(this->files().close(this->last_handle), 0);
  EXPECT_EQ(get(fs::path(this->folder) / "films.v"), "");
  EXPECT_FALSE(fs::exists(fs::path(this->folder) / "FILMS.V"));
}

// A file cut back keeps its first bytes, whether they were written into its memory or past its
// end; a renamed one replaces the file of its new name (whatever that one's case) in one step.
TYPED_TEST(FilesContract, ResizeCutsBackAndRenameReplaces) {
  ASSERT_EQ(this->open("FILMS.V", platform::kModeCreate), 0);
  const int handle = this->last_handle;
  std::size_t written = 0;
  ASSERT_EQ(this->files().write(handle, 0, "0123456789", written), 0);
  // Starts exactly at the end, so the file grows from 10 to 16 bytes; cutting it to 12 then keeps
  // "ab" of this second write.
  ASSERT_EQ(this->files().write(handle, 10, "abcdef", written), 0);
  EXPECT_EQ(this->files().resize(handle, 12), 0);
  EXPECT_EQ(this->read_all(handle), "0123456789ab");
  ASSERT_EQ(this->files().write(handle, 4, "XY", written), 0);
  EXPECT_EQ(this->read_all(handle), "0123XY6789ab");
  std::int64_t length = 0;
  // For a created file the size comes from the length DiskFiles tracks, not from fstat, so this
  // checks that the writes and the resize kept that length right. The overwrite at offset 4 must
  // not change it.
  EXPECT_EQ(this->files().size(handle, length), 0);
  EXPECT_EQ(length, 12);
  EXPECT_EQ(this->files().close(handle), 0);
  EXPECT_EQ(get(fs::path(this->folder) / "FILMS.V"), "0123XY6789ab");

  put(fs::path(this->folder) / "films.vna", "old");
  put(fs::path(this->folder) / "FILMS.VN$", "new");
  // The target resolves to the existing films.vna, so the new contents end up under the lower-case
  // name.
  EXPECT_EQ(this->files().rename("A:FILMS.VN$", "A:FILMS.VNA"), 0);
  EXPECT_EQ(get(fs::path(this->folder) / "films.vna"), "new");
  EXPECT_FALSE(fs::exists(fs::path(this->folder) / "FILMS.VN$"));
  // The source is gone after the first rename, and a source that is not found gives 258 before
  // anything on the disk is touched.
  EXPECT_EQ(this->files().rename("A:FILMS.VN$", "A:FILMS.VNA"), 258);
}

TYPED_TEST(FilesContract, FailuresComeBackAsStatusNumbers) {
  fs::create_directory(fs::path(this->folder) / "SUB");
  // A letter mapped to a folder that does not exist and one mapped to an empty string both count
  // as a drive that is not ready, status 2, even when creating.
  this->disk().map_drive('B', (fs::path(this->folder) / "gone").string());
  this->disk().map_drive('C', "");
  struct Case {
    const char* name;
    int mode;
    int status;
  };
  // "A:\\..\\X.V" gives 259 because no folder has been entered that ".." could leave. SUB exists
  // but is a folder, so opening it for reading and writing gives 261. Mode 4 is refused with 1
  // before the name is even looked at.
  const Case cases[] = {
      {"NOPE.V", platform::kModeOpen, 258},
      {"A:\\NOPE\\X.V", platform::kModeOpen, 259},
      {"A:\\NOPE\\X.V", platform::kModeCreate, 259},
      {"A:\\..\\X.V", platform::kModeOpen, 259},
      {"B:X.V", platform::kModeOpen, 2},
      {"B:X.V", platform::kModeCreate, 2},
      {"C:X.V", platform::kModeOpen, 2},
      {"SUB", platform::kModeOpen, 261},
      {"X.V", 4, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(this->open(c.name, c.mode), c.status) << c.name;
    EXPECT_EQ(this->last_handle, 0) << c.name;
  }
  std::string name;
  // Listings resolve the folder part the same way as open, so a missing folder and a missing drive
  // give the same numbers here.
  EXPECT_EQ(this->files().find_first("A:\\NOPE\\*.VNA", 0, name), 259);
  EXPECT_EQ(this->files().find_first("B:*.VNA", 0, name), 2);
}

// A pipe or device under a program file's name is no file: refused at once, never waited on.
TYPED_TEST(FilesContract, APipeIsRefusedWithoutWaitingForAWriter) {
  // Opening without blocking returns at once, and the check for a regular file then refuses the
  // pipe. Were the non-blocking flag dropped, the read case would hang instead of failing.
  ASSERT_EQ(mkfifo((fs::path(this->folder) / "PIPE.V0").c_str(), 0600), 0);
  for (int access : {platform::kAccessRead, platform::kAccessReadWrite}) {
    EXPECT_EQ(this->open("PIPE.V0", platform::kModeOpen, access), 261) << access;
    EXPECT_EQ(this->last_handle, 0);
  }
}

TYPED_TEST(FilesContract, HandlesThatAreNoOpenFileAreRefused) {
  ASSERT_EQ(this->open("X.V", platform::kModeCreate), 0);
  int handle = this->last_handle;
  ASSERT_EQ(this->files().close(handle), 0);
  char buffer[8];
  std::size_t got = 0;
  std::int64_t length = 0;
  // 0 and 4 lie below the first handle, the closed handle names a free slot, and 99 is beyond the
  // table: three different ways for the lookup to find nothing.
  for (int h : {0, 4, handle, 99}) {
    EXPECT_EQ(this->files().close(h), 262) << h;
    EXPECT_EQ(this->files().read(h, 0, 8, buffer, got), 262) << h;
    EXPECT_EQ(this->files().size(h, length), 262) << h;
    EXPECT_EQ(this->files().sync(h), 262) << h;
  }
}

// A checkpoint of a long operation: the file stays open and goes on as it was.
TYPED_TEST(FilesContract, SyncKeepsTheFileOpen) {
  ASSERT_EQ(this->open("S.V", platform::kModeCreate), 0);
  const int handle = this->last_handle;
  std::size_t written = 0;
  // Creating a file already counts as writing, so this first sync really reaches the disk and also
  // makes the new name durable in its folder.
  EXPECT_EQ(this->files().sync(handle), 0);
  ASSERT_EQ(this->files().write(handle, 0, "before", written), 0);
  EXPECT_EQ(this->files().sync(handle), 0);
  EXPECT_EQ(this->files().sync(handle), 0);  // nothing written since
  // Five bytes over the six of "before" leave its last letter, hence "AFTERe"; a sync that reset
  // or truncated the file would lose it.
  ASSERT_EQ(this->files().write(handle, 0, "AFTER", written), 0);
  EXPECT_EQ(this->read_all(handle), "AFTERe");
  EXPECT_EQ(this->files().close(handle), 0);
  EXPECT_EQ(get(fs::path(this->folder) / "S.V"), "AFTERe");
}

TYPED_TEST(FilesContract, ReadingPastTheEndIsNoError) {
  ASSERT_EQ(this->open("E.V", platform::kModeCreate), 0);
  int handle = this->last_handle;
  std::size_t written = 0;
  ASSERT_EQ(this->files().write(handle, 0, "0123456789", written), 0);
  EXPECT_EQ(written, 10u);
  // Bytes 10 and 11 are never written, and the length becomes 12 + 2 = 14.
  ASSERT_EQ(this->files().write(handle, 12, "AB", written), 0);  // a gap reads as zero bytes
  std::int64_t length = 0;
  EXPECT_EQ(this->files().size(handle, length), 0);
  EXPECT_EQ(length, 14);

  // Filled with 'x' so that the zero bytes of the gap must come from the read and not from the
  // buffer.
  std::string buffer(1024, 'x');
  std::size_t got = 0;
  EXPECT_EQ(this->files().read(handle, 8, 1024, buffer.data(), got), 0);
  // The length 6 is given explicitly because the literal contains zero bytes, at which a plain
  // conversion would stop.
  EXPECT_EQ(buffer.substr(0, got), std::string("89\0\0AB", 6));
  EXPECT_EQ(this->files().read(handle, 100, 1024, buffer.data(), got), 0);
  EXPECT_EQ(got, 0u);
  EXPECT_EQ(this->files().close(handle), 0);
}

TYPED_TEST(FilesContract, ReadOnlyHandlesCannotWrite) {
  put(fs::path(this->folder) / "R.V", "keep");
  ASSERT_EQ(this->open("R.V", platform::kModeOpen, platform::kAccessRead), 0);
  std::size_t written = 0;
  // Any failure status will do here. The handle is marked as written before the attempt, so the
  // close below takes the durable path, which skips fsync for a file that is not writable.
  EXPECT_NE(this->files().write(this->last_handle, 0, "lost", written), 0);
  EXPECT_EQ(this->files().close(this->last_handle), 0);
  EXPECT_EQ(get(fs::path(this->folder) / "R.V"), "keep");
}

// A link put in place of one of the video file's own files is not written through; a file for
// other programs that a link stands in the way of replaces the link.
TYPED_TEST(FilesContract, WritingNeverGoesThroughALink) {
  const fs::path f = this->folder;
  put(f / "OTHER.V", "another file");
  fs::create_symlink(f / "OTHER.V", f / "FILMS.VPO");
  fs::create_symlink(f / "OTHER.V", f / "OUT.TXT");
  // Opens that write use O_NOFOLLOW, and the ELOOP that a link then causes is reported as 261
  // instead of the table's 259. Reading, as checked below, still follows the link.
  EXPECT_EQ(this->open("FILMS.VPO", platform::kModeOpen, platform::kAccessReadWrite), 261);
  EXPECT_EQ(this->open("FILMS.VPO", platform::kModeCreate), 261);
  ASSERT_EQ(this->open("FILMS.VPO", platform::kModeOpen, platform::kAccessRead), 0);
  EXPECT_EQ(this->read_all(this->last_handle), "another file");
  EXPECT_EQ(this->files().close(this->last_handle), 0);

  // The name matches the link OUT.TXT whatever its case, because matching looks at the directory
  // entry itself and not at what it points to.
  ASSERT_EQ(this->open("out.txt", platform::kModeReplace), 0);
  const int out = this->last_handle;
  std::size_t written = 0;
  ASSERT_EQ(this->files().write(out, 0, "exported", written), 0);
  EXPECT_TRUE(fs::is_symlink(f / "OUT.TXT"));  // until it is closed
  EXPECT_EQ(this->files().close(out), 0);
  EXPECT_FALSE(fs::is_symlink(f / "OUT.TXT"));
  EXPECT_EQ(get(f / "OUT.TXT"), "exported");
  EXPECT_EQ(get(f / "OTHER.V"), "another file");
}

TYPED_TEST(FilesContract, PermissionDeniedIs261) {
  // Root may open a file of mode 0, so the expected refusal would not come.
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not hold for root";
  put(fs::path(this->folder) / "LOCKED.V", "x");
  // The fixture can still delete this file: removing a name needs rights on the folder, not on the
  // file.
  chmod((fs::path(this->folder) / "LOCKED.V").c_str(), 0);
  EXPECT_EQ(this->open("LOCKED.V"), 261);
}

TYPED_TEST(FilesContract, ListingsAreSortedUpperCaseAndOnly83Names) {
  const fs::path f = this->folder;
  // Left out are longname1 with nine characters, vnax with an ending of four, two.dots.vna whose
  // ending runs from the first dot, and the name with a space in it.
  for (const char* name : {"b.vna", "A.VNA", "Zed.Vna", "longname1.vna", "c.vnax", "two.dots.vna",
                           "has space.vna", "E.V", "noext", "sub/IN.VNA"})
    put(f / name, "x");
  // Its name fits the pattern, but folders are listed only when the directory attribute is asked
  // for.
  fs::create_directory(f / "D.VNA");
  struct Case {
    const char* pattern;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {"*.VNA", {"A.VNA", "B.VNA", "ZED.VNA"}},
      {"A:*.vna", {"A.VNA", "B.VNA", "ZED.VNA"}},
      {"A:\\*.V", {"E.V"}},
      {"?.V*", {"A.VNA", "B.VNA", "E.V"}},
      {"*", {"NOEXT"}},
      {"A:\\SUB\\*.VNA", {"IN.VNA"}},
      {"*.TXT", {}},
  };
  for (const auto& c : cases) {
    int first = -1;
    EXPECT_EQ(this->listing(c.pattern, &first), c.names) << c.pattern;
    // An empty listing reports 274 from find_first itself, not 0 followed by 274.
    EXPECT_EQ(first, c.names.empty() ? 274 : 0) << c.pattern;
  }
  std::string name;
  EXPECT_EQ(this->files().find_next(name), 274);  // still at the end
}

TYPED_TEST(FilesContract, ListedNamesOpen) {
  put(fs::path(this->folder) / "movies.vna", "M");
  // The listing gives the upper-case form of a lower-case file, and the open below has to match it
  // back to the name on the disk.
  auto names = this->listing("*.VNA");
  ASSERT_EQ(names, std::vector<std::string>{"MOVIES.VNA"});
  ASSERT_EQ(this->open(names[0], platform::kModeOpen, platform::kAccessRead), 0);
  EXPECT_EQ(this->read_all(this->last_handle), "M");
  EXPECT_EQ(this->files().close(this->last_handle), 0);
}

TYPED_TEST(FilesContract, ManyFilesOpenAtOnceHaveTheirOwnHandles) {
  std::vector<int> handles;
  for (int i = 0; i < 6; ++i) {
    ASSERT_EQ(this->open("F" + std::to_string(i) + ".V", platform::kModeCreate), 0);
    handles.push_back(this->last_handle);
    std::size_t written = 0;
    ASSERT_EQ(this->files().write(handles.back(), 0, std::to_string(i), written), 0);
  }
  // Read only after all six are open: the table of open files may move its entries as it grows,
  // and earlier handles must still reach their own file.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(this->read_all(handles[i]), std::to_string(i));
  for (int h : handles) EXPECT_EQ(this->files().close(h), 0);
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(get(fs::path(this->folder) / ("F" + std::to_string(i) + ".V")), std::to_string(i));
}

// Writes within what a file holds go to its memory, not through system calls; they must be in
// the file as writes are: for every other reader at once, and when the program is killed.
TEST(DiskFiles, BytesWrittenAreInTheFileAtOnceAndOutliveAKilledProgram) {
  std::string folder = make_folder();
  const fs::path file = fs::path(folder) / "E.V";
  pid_t child = fork();
  ASSERT_GE(child, 0);
  // The child avoids gtest assertions, since their failures would not reach the parent. It reports
  // trouble through _exit(1), which also skips the cleanup inherited from the parent, and the
  // parent tells this from the expected SIGKILL.
  if (child == 0) {
    platform::DiskFiles disk(folder);
    int handle = 0;
    std::size_t written = 0;
    // The first write grows an empty file to 5000 bytes; the next two fall within it. Offsets 4095
    // and 4096 lie on either side of a 4096-byte page boundary. The last condition reads the file
    // through a separate stream while it is still open here.
    if (disk.open("E.V", platform::kModeCreate, platform::kAccessReadWrite, handle) != 0 ||
        disk.write(handle, 0, std::string(5000, '.'), written) != 0 ||  // the file grows
        disk.write(handle, 4095, "AB", written) != 0 ||                 // over a page's end
        disk.write(handle, 0, "head", written) != 0 || get(file).substr(0, 4) != "head")
      _exit(1);
    ::raise(SIGKILL);  // never closed, never synced
  }
  int how = 0;
  ASSERT_EQ(waitpid(child, &how, 0), child);
  ASSERT_TRUE(WIFSIGNALED(how) && WTERMSIG(how) == SIGKILL) << "the child failed before its kill";
  std::string expected(5000, '.');
  expected.replace(0, 4, "head").replace(4095, 2, "AB");
  EXPECT_EQ(get(file), expected);
  fs::remove_all(folder);
}

// Another program may cut the file shorter while it is open: what this one took to be in the
// file is then not there, and the disk's own answer holds, without the program being stopped.
TEST(DiskFiles, AFileCutShorterUnderneathIsReadAndWrittenAsItNowIs) {
  std::string folder = make_folder();
  const fs::path file = fs::path(folder) / "E.V";
  put(file, std::string(10000, 'x'));
  platform::DiskFiles disk(folder);
  int handle = 0;
  ASSERT_EQ(disk.open("E.V", platform::kModeOpen, platform::kAccessReadWrite, handle), 0);
  // The open handle still believes in 10000 bytes. With 4096-byte pages, offset 8192 now lies on a
  // page wholly past the end, and touching such a page through a mapping raises SIGBUS.
  fs::resize_file(file, 100);
  std::string buffer(1024, '?');
  std::size_t got = 0;
  EXPECT_EQ(disk.read(handle, 8192, 1024, buffer.data(), got), 0);
  EXPECT_EQ(got, 0u);
  // 100 - 50 leaves 50 bytes to read, although the tracked length would promise the full 1024.
  EXPECT_EQ(disk.read(handle, 50, 1024, buffer.data(), got), 0);
  EXPECT_EQ(buffer.substr(0, got), std::string(50, 'x'));
  std::size_t written = 0;
  // The write has to fall back to the file itself, which grows it again to 8192 + 4 = 8196 bytes.
  EXPECT_EQ(disk.write(handle, 8192, "late", written), 0);
  EXPECT_EQ(written, 4u);
  EXPECT_EQ(disk.close(handle), 0);
  const std::string now = get(file);
  ASSERT_EQ(now.size(), 8196u);
  EXPECT_EQ(now.substr(8192), "late");
  EXPECT_EQ(now.substr(0, 100), std::string(100, 'x'));
  fs::remove_all(folder);
}

// A bus error that is no copy of a file's bytes still ends the program as it would have.
TEST(DiskFilesDeathTest, ABusErrorElsewhereStillEndsTheProgram) {
  std::string folder = make_folder();
  // The block runs in a child process. It opens a file first, so whatever the mapping arranges for
  // bus errors is in place before the signal, and it exits with 0 only if raise returns, the one
  // outcome the predicate rejects.
  EXPECT_EXIT(
      {
        platform::DiskFiles disk(folder);
        int handle = 0;
        disk.open("E.V", platform::kModeCreate, platform::kAccessReadWrite, handle);
        ::raise(SIGBUS);
        _exit(0);
      },
      // Killed by the signal, or stopped by a sanitizer that had the signal before us.
      [](int how) { return !(WIFEXITED(how) && WEXITSTATUS(how) == 0); }, "");
  fs::remove_all(folder);
}

// The files that come with the program are found beside it when the working folder lacks them.
TEST(DiskFiles, PlainNamesReadFromTheProgramFolderWhenNotInTheWorkingFolder) {
  std::string work = make_folder();
  std::string home = make_folder();
  put(fs::path(home) / "tu1.v0", "home");
  put(fs::path(home) / "ZNXPTR.BIO", "home bio");
  put(fs::path(work) / "ZNXPTR.BIO", "work bio");
  platform::DiskFiles disk(work);
  disk.set_program_folder(home);
  // Returns either the contents or the status as text, so both kinds of outcome can be compared as
  // strings.
  auto read = [&](const std::string& name, int access) {
    int handle = 0;
    int status = disk.open(name, platform::kModeOpen, access, handle);
    if (status != 0) return std::to_string(status);
    std::string buffer(64, '\0');
    std::size_t got = 0;
    disk.read(handle, 0, buffer.size(), buffer.data(), got);
    disk.close(handle);
    return buffer.substr(0, got);
  };
  EXPECT_EQ(read("TU1.V0", platform::kAccessRead), "home");
  EXPECT_EQ(read("ZNXPTR.BIO", platform::kAccessRead), "work bio");
  // A drive letter makes the name no longer plain, so the program folder is not searched.
  EXPECT_EQ(read("A:TU1.V0", platform::kAccessRead), "258");
  // Opening for writing does not fall back either; otherwise the program's own files could be
  // changed through a plain name.
  EXPECT_EQ(read("TU1.V0", platform::kAccessReadWrite), "258");
  fs::remove_all(work);
  fs::remove_all(home);
}

TEST(DiskFiles, TheRealProgramsDrivesComeFromTheEnvironment) {
  std::string work = make_folder();
  std::string drive_q = make_folder();
  std::string home = make_folder();
  put(fs::path(work) / "W.V", "");
  put(fs::path(drive_q) / "Q.V", "");
  put(fs::path(home) / "H.V", "");
  fs::path was = fs::current_path();
  fs::current_path(work);
  setenv("ZORNIX_DRIVE_Q", drive_q.c_str(), 1);
  setenv("ZORNIX_HOME", home.c_str(), 1);
  auto disk = platform::DiskFiles::from_environment();
  // The current folder and the variables are read once, while the disk is made. Restoring them
  // before the opens keeps other tests unaffected and shows that the disk kept its own copies.
  fs::current_path(was);
  unsetenv("ZORNIX_DRIVE_Q");
  unsetenv("ZORNIX_HOME");
  struct Case {
    const char* name;
    int status;
  };
  // A letter without a variable stands for the working folder, but a mapped one does not fall back
  // to it, so Q:W.V is not found. H.V comes from the program folder.
  const Case cases[] = {{"W.V", 0}, {"A:W.V", 0}, {"Q:Q.V", 0}, {"Q:W.V", 258}, {"H.V", 0}};
  for (const auto& c : cases) {
    int handle = 0;
    EXPECT_EQ(disk->open(c.name, platform::kModeOpen, platform::kAccessRead, handle), c.status)
        << c.name;
    // A failed open leaves 0, so there is nothing to close.
    if (handle) disk->close(handle);
  }
  for (const auto& f : {work, drive_q, home}) fs::remove_all(f);
}

TEST(DiskFiles, ErrnoTable) {
  struct Case {
    int error_number;
    int status;
  };
  // EXDEV has no row in the table and stands for the fallback, general failure, 12.
  const Case cases[] = {{ENOENT, 258}, {ENOTDIR, 259}, {EMFILE, 260}, {EACCES, 261}, {EBADF, 262},
                        {EROFS, 255},  {ENOSPC, 10},   {ENXIO, 2},    {EXDEV, 12}};
  for (const auto& c : cases)
    EXPECT_EQ(platform::status_for_errno(c.error_number), c.status) << c.error_number;
}

}  // namespace
