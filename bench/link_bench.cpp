// Links generated entries into a new video file with all six indexes on, on real files in a
// temporary folder, the way a batch of additions is linked: the new record is written, read
// back and linked. The anchor is sqlite3 inserting the same rows into a table with six indexes
// (the same orders) in one transaction, timed in the same run, each of the two five times in
// turn; linking should take at most 1.5 times as long, median against median. The run links the
// entries once more with every chain walked record by record (the known orders of the chains off)
// and checks that both runs leave the files byte for byte the same, and that the checker finds them
// sound.
//
//   link_bench [entries] [--link-only]   (32767 by default)
//
// With --link-only the entries are linked once, without the anchor and the walk, so that a
// profiler sees the linking alone; the checker still reads the file.

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#ifdef ZORNIX_BENCH_SQLITE
#include <sqlite3.h>
#endif

#include "bench_folder.h"
#include "generated_films.h"
#include "medians.h"
#include "platform/capture_printer.h"
#include "platform/disk_files.h"
#include "platform/fake_clock.h"
#include "platform/fake_terminal.h"
#include "platform/script_keyboard.h"
#include "shell/app.h"
#include "store/empty_indexes.h"
#include "store/file_access.h"
#include "store/file_check.h"
#include "store/file_set.h"
#include "store/free_entries.h"
#include "store/index_chain.h"
#include "store/name_file.h"
#include "store/records.h"
#include "store/video_file_bytes.h"

namespace {

using Clock = std::chrono::steady_clock;
// The median of these counts, each side timed in turn: a machine that others are loading slows
// both alike.
constexpr int kRounds = 5;
constexpr double kMostRatio = 1.5;

// Counts what passes between the program and the disk.
class CountingFiles : public platform::Files {
 public:
  explicit CountingFiles(platform::Files& inner) : inner_(inner) {}
  int open(std::string_view n, int m, int a, int& h) override { return inner_.open(n, m, a, h); }
  int close(int h) override { return inner_.close(h); }
  // Passed on whole, so that what the program asks of the disk costs what it costs.
  int sync(int h) override { return inner_.sync(h); }
  int discard(int h) override { return inner_.discard(h); }
  int lock(std::string_view n, int& l, int& holder) override { return inner_.lock(n, l, holder); }
  void unlock(int l) override { inner_.unlock(l); }
  int lock_holder(std::string_view n, int& holder) override {
    return inner_.lock_holder(n, holder);
  }
  int real_path(std::string_view n, std::string& p) override { return inner_.real_path(n, p); }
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
  int resize(int h, std::int64_t l) override { return inner_.resize(h, l); }
  int rename(std::string_view f, std::string_view t) override { return inner_.rename(f, t); }
  int find_first(std::string_view p, int a, std::string& n) override {
    return inner_.find_first(p, a, n);
  }
  int find_next(std::string& n) override { return inner_.find_next(n); }

  long long bytes_read = 0, bytes_written = 0, reads = 0, writes = 0;

 private:
  platform::Files& inner_;
};

// The processor time the process has used, in the program and in the kernel.
std::pair<double, double> cpu_seconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  auto s = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
  return {s(u.ru_utime), s(u.ru_stime)};
}

struct Result {
  double seconds = 0;
  double user = 0, system = 0;
  long long read = 0, written = 0, reads = 0, writes = 0;
};

// Links the films into a new video file BENCH in `folder`; the files are closed (and so made
// durable) inside the timed stretch, as a transaction's commit is.
Result link_films(const std::string& folder, const std::vector<store::RecordBuffer>& films,
                  bool known_orders) {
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
  app.file.chain_cache.use_orders = known_orders;

  const long long read0 = files.bytes_read, written0 = files.bytes_written;
  const long long reads0 = files.reads, writes0 = files.writes;
  const auto cpu0 = cpu_seconds();
  const auto start = Clock::now();
  for (const store::RecordBuffer& film : films) {
    app.current = film;
    int n = store::take_entry_number(app.file);
    if (store::write_new_entry(app, n, app.current) != 0) std::exit(2);
    store::count_new_entry(app.file, n);
    store::set_all_update_flags(app);
    if (store::link_entry(app, n, app.current, true) != 0) std::exit(3);
  }
  if (store::close_set(app) != 0) std::exit(4);
  Result r;
  r.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  const auto cpu1 = cpu_seconds();
  r.user = cpu1.first - cpu0.first;
  r.system = cpu1.second - cpu0.second;
  r.read = files.bytes_read - read0;
  r.written = files.bytes_written - written0;
  r.reads = files.reads - reads0;
  r.writes = files.writes - writes0;
  return r;
}

#ifdef ZORNIX_BENCH_SQLITE
void must(sqlite3* db, int rc) {
  if (rc != SQLITE_OK && rc != SQLITE_DONE) {
    std::fprintf(stderr, "sqlite3: %s\n", sqlite3_errmsg(db));
    std::exit(5);
  }
}

// Inserts the films' fields into a table with one index for each of the six, in one
// transaction, on a file in `folder` (sqlite3's default journal and syncing).
double insert_films(const std::string& folder, const std::vector<store::RecordBuffer>& films) {
  sqlite3* db = nullptr;
  const std::string path = folder + "/bench.db";
  if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) std::exit(5);
  std::string columns, marks;
  for (int f = 1; f < store::kFields; ++f) {
    columns += (f > 1 ? ", f" : "f") + std::to_string(f);
    marks += f > 1 ? ", ?" : "?";
  }
  must(db, sqlite3_exec(db,
                        ("CREATE TABLE film (" + columns +
                         ");"
                         "CREATE INDEX title ON film (f1);"
                         "CREATE INDEX director ON film (f3, f2);"
                         "CREATE INDEX male_lead ON film (f5, f2);"
                         "CREATE INDEX female_lead ON film (f6, f2);"
                         "CREATE INDEX year ON film (f2, f1);"
                         "CREATE INDEX category ON film (f4, f1);")
                            .c_str(),
                        nullptr, nullptr, nullptr));
  const auto start = Clock::now();
  must(db, sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr));
  sqlite3_stmt* insert = nullptr;
  must(db, sqlite3_prepare_v2(db, ("INSERT INTO film VALUES (" + marks + ")").c_str(), -1, &insert,
                              nullptr));
  for (const store::RecordBuffer& film : films) {
    for (int f = 1; f < store::kFields; ++f)
      must(db, sqlite3_bind_text(insert, f, film.field[f].c_str(), -1, SQLITE_STATIC));
    must(db, sqlite3_step(insert));
    must(db, sqlite3_reset(insert));
  }
  must(db, sqlite3_finalize(insert));
  must(db, sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr));
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  sqlite3_close(db);
  return seconds;
}
#endif

std::string file_bytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Whether the two folders hold the same files with the same bytes; names the first that differs.
bool same_files(const std::string& a, const std::string& b, int& count) {
  count = 0;
  std::vector<std::string> names_a, names_b;
  for (const auto& e : std::filesystem::directory_iterator(a))
    names_a.push_back(e.path().filename());
  for (const auto& e : std::filesystem::directory_iterator(b))
    names_b.push_back(e.path().filename());
  std::sort(names_a.begin(), names_a.end());
  std::sort(names_b.begin(), names_b.end());
  if (names_a != names_b) {
    std::printf("the two runs left different files\n");
    return false;
  }
  for (const std::string& name : names_a) {
    if (file_bytes(std::filesystem::path(a) / name) !=
        file_bytes(std::filesystem::path(b) / name)) {
      std::printf("%s differs\n", name.c_str());
      return false;
    }
    ++count;
  }
  return true;
}

bool sound(const std::string& folder) {
  platform::DiskFiles disk(folder);
  store::VideoFileBytes bytes;
  if (store::read_video_file_bytes(disk, "BENCH.V", bytes).status != 0) return false;
  // The value lists too: the checker holds the coded fields to them.
  store::CheckReport report = store::check_video_file(app::build_tables(), bytes);
  for (const store::Fault& f : report.faults) std::printf("  %s\n", f.text.c_str());
  return report.sound();
}

void report(const char* what, int count, const Result& r) {
  std::printf(
      "%-26s %7.1f ms (%5.1f ms program, %5.1f ms kernel)  %6.0f entries/s\n"
      "%26s %4.0f bytes read/entry (%3.1f reads), %5.0f bytes written/entry (%4.1f writes)\n",
      what, r.seconds * 1000, r.user * 1000, r.system * 1000, count / r.seconds, "",
      double(r.read) / count, double(r.reads) / count, double(r.written) / count,
      double(r.writes) / count);
}

}  // namespace

int main(int argc, char** argv) {
  const int count = argc > 1 ? std::atoi(argv[1]) : 32767;
  const bool link_only = argc > 2 && std::string(argv[2]) == "--link-only";
  if (count < 1 || count > 32767 || (argc > 2 && !link_only) || argc > 3) {
    std::fprintf(stderr, "usage: link_bench [entries 1..32767] [--link-only]\n");
    return 2;
  }
  bench::FilmMaker maker;
  std::vector<store::RecordBuffer> films;
  for (int k = 0; k < count; ++k) films.push_back(maker.film());

  std::vector<std::string> folders;
  std::vector<Result> linked;
#ifdef ZORNIX_BENCH_SQLITE
  std::vector<double> inserted;
#endif
  std::string fast_folder;
  if (link_only) {
    fast_folder = bench::new_folder();
    report("link", count, link_films(fast_folder, films, true));
    const bool ok = sound(fast_folder);
    std::printf("the checker finds the linked file %s\n", ok ? "sound" : "faulty");
    std::filesystem::remove_all(fast_folder);
    return ok ? 0 : 1;
  }
  for (int round = 0; round < kRounds; ++round) {
#ifdef ZORNIX_BENCH_SQLITE
    const std::string db_folder = bench::new_folder();
    inserted.push_back(insert_films(db_folder, films));
    std::filesystem::remove_all(db_folder);
#endif
    const std::string folder = bench::new_folder();
    linked.push_back(link_films(folder, films, true));
    // The first run's files are held to the walk's; the others go at once.
    if (round == 0) {
      fast_folder = folder;
      folders.push_back(folder);
    } else {
      std::filesystem::remove_all(folder);
    }
  }
  folders.push_back(bench::new_folder());
  const std::string plain_folder = folders.back();
  const Result plain = link_films(plain_folder, films, false);

  std::printf("%d entries linked into six indexes (medians of %d runs)\n", count, kRounds);
  const Result median = bench::median_of(linked, [](const Result& r) { return r.seconds; });
  report("link", count, median);
  report("link, every chain walked", count, plain);
  bool ok = true;
#ifdef ZORNIX_BENCH_SQLITE
  const double median_sqlite = bench::median(inserted);
  std::printf("%-26s %7.1f ms\n", "sqlite3, six indexes", median_sqlite * 1000);
  std::printf("%-26s", "runs, link / sqlite3 (ms)");
  for (int round = 0; round < kRounds; ++round)
    std::printf(" %.0f/%.0f", linked[round].seconds * 1000, inserted[round] * 1000);
  std::printf("\n");
  const double ratio = median.seconds / median_sqlite;
  std::printf("link / sqlite3: %.2f (at most %.1f)\n", ratio, kMostRatio);
  if (ratio > kMostRatio) std::printf("  linking takes more than %.1f x sqlite3\n", kMostRatio);
#else
  std::printf("sqlite3 was not found when this was built: no anchor to compare with\n");
#endif
  int files = 0;
  if (same_files(fast_folder, plain_folder, files)) {
    std::printf("files after linking: byte for byte those of the walk (%d files)\n", files);
  } else {
    ok = false;
  }
  if (sound(fast_folder)) {
    std::printf("the checker finds the linked file sound\n");
  } else {
    std::printf("the checker finds faults in the linked file\n");
    ok = false;
  }
  for (const std::string& f : folders) std::filesystem::remove_all(f);
  return ok ? 0 : 1;
}
