// Runs `zornix find` for two words over a generated video file of 32,767 entries, every entry
// number in use, as a user runs it from the shell (the program built beside this benchmark,
// reading the files, walking the Title index, writing the list lines), and `grep -ci` counting
// one of the two words in the entry file, the anchor, in the same run and in turns. Prints the
// best time of each and their ratio; ends with status 4 when find takes longer than grep.
//
//   find_bench [entries]   (32767 by default)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_folder.h"
#include "command_seconds.h"
#include "generated_films.h"
#include "store/entry_record.h"

int main(int argc, char** argv) {
  const int count = argc > 1 ? std::atoi(argv[1]) : store::kHighestEntryNumber;
  const std::string zornix =
      (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "zornix").string();
  if (!std::filesystem::exists(zornix)) {
    std::fprintf(stderr, "no %s: build the zornix target beside the benchmark\n", zornix.c_str());
    return 2;
  }
  const std::string folder = bench::new_folder();
  bench::write_video_file(folder, "BENCH", count);
  const std::string entry_file = folder + "/BENCH.V";

  const std::vector<std::string> find = {zornix, "find", folder + "/BENCH", "night", "ford"};
  const std::vector<std::string> grep = {"grep", "-ci", "night", entry_file};
  int status = 0;
  bench::command_seconds(grep, status);  // into the page cache
  double find_best = 1e9, grep_best = 1e9;
  for (int k = 0; k < 15; ++k) {
    grep_best = std::min(grep_best, bench::command_seconds(grep, status));
    find_best = std::min(find_best, bench::command_seconds(find, status));
    if (status != 0) {
      std::fprintf(stderr, "zornix find ended with %d\n", status);
      return 3;
    }
  }
  std::printf("%d entries, %.1f MB (best of 15)\n", count,
              static_cast<double>(std::filesystem::file_size(entry_file)) / 1e6);
  std::printf("grep -ci night            %8.2f ms\n", grep_best * 1e3);
  std::printf("zornix find night ford   %8.2f ms  %5.2f x grep\n", find_best * 1e3,
              find_best / grep_best);
  std::filesystem::remove_all(folder);
  if (find_best > grep_best) {
    std::printf("  find takes longer than grep\n");
    return 4;
  }
  return 0;
}
