/*
 * Makes scratch folders, fills them with a FILMS file set and links other names to its files. One
 * list of endings drives the writing, the reading back and the links. The set goes in before a
 * hard link is made.
 */
#include "platform/link_targets_testing.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace platform_testing {

TemporaryFolder::TemporaryFolder() {
  std::string templ = (fs::temp_directory_path() / "zornix-links-XXXXXX").string();
  // mkdtemp fills in the X's in place and gives null on failure; path is then empty and the
  // destructor removes nothing.
  char* made = mkdtemp(templ.data());
  path = made ? fs::path(made) : fs::path();
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ec;
  if (!path.empty()) fs::remove_all(path, ec);
}

const std::vector<std::string>& video_file_endings() {
  // The order counts: link_targets picks by index, so symbolic<4> links to FILMS.V0.
  static const std::vector<std::string> endings{".V",  ".VNA", ".VPO", ".VAV",
                                                ".V0", ".VPR", ".VLK"};
  return endings;
}

void put_video_file_set(const fs::path& folder) {
  for (const std::string& ending : video_file_endings())
    std::ofstream(folder / ("FILMS" + ending), std::ios::binary) << "the bytes of FILMS" << ending;
}

std::map<std::string, std::string> video_file_set(const fs::path& folder) {
  std::map<std::string, std::string> set;
  for (const std::string& ending : video_file_endings())
    set["FILMS" + ending] = file_bytes(folder / ("FILMS" + ending));
  return set;
}

std::string file_bytes(const fs::path& path) {
  // A missing file gives empty text, just as an empty one does.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

namespace {

template <int kEnding>
void symbolic(const fs::path& folder, const fs::path& target) {
  // The link is made at target and points to the set's file, which need not exist.
  fs::create_symlink(folder / ("FILMS" + video_file_endings()[kEnding]), target);
}
template <int kEnding>
void hard(const fs::path& folder, const fs::path& target) {
  // Here the set's file must exist, on the same file system as target.
  fs::create_hard_link(folder / ("FILMS" + video_file_endings()[kEnding]), target);
}

}  // namespace

const std::vector<LinkTarget>& link_targets() {
  static const std::vector<LinkTarget> targets{
      {"a symbolic link to the entry file", symbolic<0>},
      {"a symbolic link to the name file", symbolic<1>},
      {"a symbolic link to the pointer file", symbolic<2>},
      {"a symbolic link to the available-entries file", symbolic<3>},
      {"a symbolic link to the facts file", symbolic<4>},
      {"a symbolic link to the printer setup file", symbolic<5>},
      {"a symbolic link to the lock file", symbolic<6>},
      {"a hard link to the entry file", hard<0>},
      {"a hard link to the available-entries file", hard<3>},
  };
  return targets;
}

}  // namespace platform_testing
