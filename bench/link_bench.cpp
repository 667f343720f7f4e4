// Links generated entries into a new video file with all six indexes on, on real files in a
// temporary folder, the way a batch of additions is linked: the new record is written, read
// back and linked. Reports entries per second and bytes read and written per entry.
//
//   link_bench [entries]   (10000 by default)

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "app/app.h"
#include "generated_films.h"
#include "platform/capture_printer.h"
#include "platform/disk_files.h"
#include "platform/fake_clock.h"
#include "platform/fake_terminal.h"
#include "platform/script_keyboard.h"
#include "store/chain_cache.h"
#include "store/empty_indexes.h"
#include "store/entry_record.h"
#include "store/file_access.h"
#include "store/file_set.h"
#include "store/free_entries.h"
#include "store/index_chain.h"
#include "store/name_file.h"

namespace {

// Counts what passes between the program and the disk.
class CountingFiles : public platform::Files {
 public:
  explicit CountingFiles(platform::Files& inner) : inner_(inner) {}
  int open(std::string_view n, int m, int a, int& h) override { return inner_.open(n, m, a, h); }
  int close(int h) override { return inner_.close(h); }
  int read(int h, std::int64_t o, std::size_t c, char* b, std::size_t& got) override {
    int st = inner_.read(h, o, c, b, got);
    bytes_read += got;
    ++reads;
    return st;
  }
  int write(int h, std::int64_t o, std::string_view b, std::size_t& written) override {
    int st = inner_.write(h, o, b, written);
    bytes_written += written;
    ++writes;
    return st;
  }
  int size(int h, std::int64_t& l) override { return inner_.size(h, l); }
  int find_first(std::string_view p, int a, std::string& n) override {
    return inner_.find_first(p, a, n);
  }
  int find_next(std::string& n) override { return inner_.find_next(n); }

  long long bytes_read = 0, bytes_written = 0, reads = 0, writes = 0;

 private:
  platform::Files& inner_;
};

struct Result {
  double seconds = 0;
  long long read = 0, written = 0, reads = 0, writes = 0;
};

Result run(int count, bool keep_cache) {
  std::string folder = (std::filesystem::temp_directory_path() / "zornix-bench-XXXXXX").string();
  if (!mkdtemp(folder.data())) std::exit(1);
  platform::FakeTerminal terminal;
  platform::FakeClock clock;
  platform::ScriptKeyboard keyboard{&clock};
  platform::DiskFiles disk(folder);
  CountingFiles files(disk);
  platform::CapturePrinter printer;
  App app(Devices{terminal, keyboard, clock, files, printer});

  store::name_file_set(app.file, "", "BENCH");
  app.file.title = "BENCH";
  if (store::write_name_file(app) != 0) std::exit(1);
  for (auto [name, handle] : {std::pair{store::entry_file_path(app.file), &app.file.entry_handle},
                              {store::pointer_file_path(app.file), &app.file.pointer_handle},
                              {store::available_file_path(app.file), &app.file.available_handle}})
    if (store::open_file(app, name, platform::kModeCreate, platform::kAccessReadWrite, *handle))
      std::exit(1);
  if (store::write_empty_indexes(app) != 0) std::exit(1);

  bench::FilmMaker films;
  const long long read0 = files.bytes_read, written0 = files.bytes_written;
  const long long reads0 = files.reads, writes0 = files.writes;
  auto start = std::chrono::steady_clock::now();
  for (int k = 0; k < count; ++k) {
    app.current = films.film();
    int n = store::take_entry_number(app.file);
    if (store::write_new_entry(app, n, app.current) != 0) std::exit(2);
    store::count_new_entry(app.file, n);
    if (!keep_cache) store::forget_chain_cache(app);
    store::set_all_update_flags(app);
    if (store::link_entry(app, n, app.current, true) != 0) std::exit(3);
  }
  Result r;
  r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  r.read = files.bytes_read - read0;
  r.written = files.bytes_written - written0;
  r.reads = files.reads - reads0;
  r.writes = files.writes - writes0;
  store::close_set(app);
  std::filesystem::remove_all(folder);
  return r;
}

void report(const char* what, int count, const Result& r) {
  std::printf(
      "%-28s %6d entries  %8.0f entries/s  %7.0f bytes read/entry (%4.1f reads)  "
      "%6.0f bytes written/entry (%4.1f writes)\n",
      what, count, count / r.seconds, double(r.read) / count, double(r.reads) / count,
      double(r.written) / count, double(r.writes) / count);
}

}  // namespace

int main(int argc, char** argv) {
  int count = argc > 1 ? std::atoi(argv[1]) : 10000;
  report("link, keys known", count, run(count, true));
  if (getenv("FAST_ONLY")) return 0;
  int slow = count / 5;
  report("link, chains read from disk", slow, run(slow, false));
  return 0;
}
