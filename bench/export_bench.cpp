// Exports a video file of 32,767 generated entries, every entry number in use, as CSV and as
// JSON to a file, the way `zornix export` does, and copies the entry file with cat in the same
// run: the anchor, a plain read and write of the same bytes. Prints the seconds of each (the
// best of a few runs) and the ratio to cat.
//
//   export_bench [entries]   (32767 by default)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include "bench_folder.h"
#include "generated_films.h"
#include "shell/export_command.h"
#include "store/entry_record.h"

namespace {

constexpr int kRuns = 5;

double best_seconds(const std::function<void()>& run) {
  double best = 1e9;
  for (int k = 0; k < kRuns; ++k) {
    auto start = std::chrono::steady_clock::now();
    run();
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
                              .count());
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  const int count = argc > 1 ? std::atoi(argv[1]) : store::kHighestEntryNumber;
  const std::string folder = bench::new_folder();
  bench::write_video_file(folder, "FILMS", count);

  const std::string copy = "cat '" + folder + "/FILMS.V' > '" + folder + "/copy.V'";
  const double cat = best_seconds([&] {
    if (std::system(copy.c_str()) != 0) std::exit(2);
  });
  auto exporting = [&](shell::ExportFormat format, const char* out) {
    return best_seconds([&] {
      std::ostringstream ignored;
      if (shell::export_command(format, folder + "/FILMS", folder + "/" + out, ignored, ignored))
        std::exit(3);
    });
  };
  const double csv = exporting(shell::ExportFormat::kCsv, "films.csv");
  const double json = exporting(shell::ExportFormat::kJson, "films.json");

  const auto size = [&](const char* name) {
    return static_cast<double>(std::filesystem::file_size(folder + "/" + name)) / 1e6;
  };
  std::printf("%d entries, entry file %.1f MB\n", count, size("FILMS.V"));
  std::printf("cat of the entry file  %7.3f s\n", cat);
  std::printf("export --csv           %7.3f s  (%.1f MB)  %5.1f x cat\n", csv, size("films.csv"),
              csv / cat);
  std::printf("export --json          %7.3f s  (%.1f MB)  %5.1f x cat\n", json, size("films.json"),
              json / cat);
  std::filesystem::remove_all(folder);
  return 0;
}
