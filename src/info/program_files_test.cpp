#include "info/program_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "info/program.h"
#include "store/test_program.h"

using TestProgram = TestProgramOf<info::Program>;

namespace fs = std::filesystem;

namespace {

// What reading the name gives: the file's bytes, or the status of the open.
std::string read(platform::DiskFiles& disk, const std::string& name) {
  int handle = 0;
  if (int status = disk.open(name, platform::kModeOpen, platform::kAccessRead, handle))
    return std::to_string(status);
  std::string buffer(64, '\0');
  std::size_t got = 0;
  disk.read(handle, 0, buffer.size(), buffer.data(), got);
  disk.close(handle);
  return buffer.substr(0, got);
}

// The files of the program disk come as sets, each read from the one folder, the working folder
// or else the program folder, that holds every file its list or pointers need: a topic list
// with the texts beside it, a biography file with its own pointer file.
TEST(ProgramFiles, EachSetIsReadFromTheOneFolderThatHoldsIt) {
  using Files = std::map<std::string, std::string>;  // name on the disk: bytes
  struct Case {
    const char* what;
    Files work, home;
    Files read;  // name asked for: what reading it gives
  };
  const Case cases[] = {
      {"a biography file of one's own beside the program's pair",
       {{"ZNX.BIO", "own bio"}},
       {{"ZNX.BIO", "home bio"}, {"ZNXPTR.BIO", "home pointers"}},
       {{"ZNX.BIO", "home bio"}, {"ZNXPTR.BIO", "home pointers"}}},
      {"a pair of one's own",
       {{"znx.bio", "own bio"}, {"ZNXPTR.BIO", "own pointers"}},
       {{"ZNX.BIO", "home bio"}, {"ZNXPTR.BIO", "home pointers"}},
       {{"ZNX.BIO", "own bio"}, {"ZNXPTR.BIO", "own pointers"}}},
      {"no folder with both",
       {{"ZNX.BIO", "own bio"}},
       {{"ZNXPTR.BIO", "home pointers"}},
       {{"ZNX.BIO", "258"}, {"ZNXPTR.BIO", "258"}}},
      {"a topic list of one's own: its texts are looked for beside it only",
       {{"TU1.V0", "own list"}, {"TU1.V1", "own text"}},
       {{"TU1.V0", "home list"}, {"TU1.V1", "home 1"}, {"TU1.V2", "home 2"}},
       {{"TU1.V0", "own list"}, {"TU1.V1", "own text"}, {"TU1.V2", "258"}}},
      {"a topic text without its list",
       {{"tu1.v2", "own 2"}},
       {{"TU1.V0", "home list"}, {"TU1.V2", "home 2"}},
       {{"TU1.V0", "home list"}, {"TU1.V2", "home 2"}}},
      {"a file of no set: the working folder, else the program's",
       {},
       {{"OTHER.TXT", "home other"}},
       {{"OTHER.TXT", "home other"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestProgram work, home;  // for their folders
    for (const auto& [folder, files] : {std::pair{work.folder, c.work}, {home.folder, c.home}})
      for (const auto& [name, bytes] : files) std::ofstream(fs::path(folder) / name) << bytes;
    platform::DiskFiles disk(work.folder);
    disk.set_program_folder(home.folder);
    disk.set_program_file_sets(info::program_file_sets());
    for (const auto& [name, want] : c.read) EXPECT_EQ(read(disk, name), want) << name;
  }
}

}  // namespace
