// Bulk work against a database, as a user runs it. `zornix import --csv` of a table of
// generated films (Title, Year, Director, Star Rating, Minutes, Description; 32,767 rows by
// default) into a new video file is timed against the sqlite3 command-line program importing
// the same table (`.import`) into a table with six indexes, one on each column; then the second
// half of the rows into a video file that holds the first half, against sqlite3 importing them
// into a table that holds the first half. The two programs run in turns, each run on files
// made anew; the medians of five runs are compared, and the import should take at most twice
// as long as sqlite3.
//
// Then the full-screen procedures of the File maintenance menu on the same entries, each run
// in this process on the real disk with its keys from a script and its screens drawn into
// memory: the standard and the backslash text imports of the entries into an empty video file,
// Merge of the imported file into an empty one and Fix of it. Each should take at most three
// times as long as the CSV import of the same entries; the frames each drew tell how often its
// progress reached the terminal.
//
//   import_bench [rows]   (32767 by default)
//
// Needs the sqlite3 command-line program on the PATH (Debian's sqlite3, for this benchmark
// only) and the zornix program built beside it. Ends with status 4 when a time is over its
// bound.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "bench_folder.h"
#include "command_seconds.h"
#include "generated_films.h"
#include "maint/csv_table.h"
#include "maint/fix.h"
#include "maint/merge.h"
#include "maint/text_import.h"
#include "medians.h"
#include "platform/capture_printer.h"
#include "platform/disk_files.h"
#include "platform/keys.h"
#include "platform/script_keyboard.h"
#include "platform/system_clock.h"
#include "shell/app.h"
#include "shell/choose_file.h"
#include "shell/create_file.h"
#include "store/file_access.h"
#include "store/file_check.h"
#include "store/file_set.h"
#include "store/record_layout.h"
#include "store/selected_file.h"
#include "store/video_file_bytes.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRuns = 5;
constexpr double kImportBound = 2.0;     // times sqlite3
constexpr double kProcedureBound = 3.0;  // times the CSV import

const char* const kColumns[] = {"Title",       "Year",    "Director",
                                "Star Rating", "Minutes", "Description"};
constexpr int kFields[] = {store::kTitle,      store::kYear,    store::kDirector,
                           store::kStarRating, store::kMinutes, store::kFirstDescription};

std::string csv_header() {
  std::string header;
  for (const char* c : kColumns) header += std::string(header.empty() ? "" : ",") + c;
  return header + "\r\n";
}

std::string csv_row(const store::RecordBuffer& b) {
  std::string row;
  for (int f : kFields) {
    if (!row.empty()) row += ',';
    maint::append_csv_value(row, b.field[f]);
  }
  return row + "\r\n";
}

// The films of the table, in its order: what the generated films hold of its six columns.
std::vector<store::RecordBuffer> films_of_the_table(int rows) {
  bench::FilmMaker maker;
  std::vector<store::RecordBuffer> films;
  for (int k = 0; k < rows; ++k) {
    const store::RecordBuffer made = maker.film();
    store::RecordBuffer b;
    for (int f : kFields) b.field[f] = made.field[f];
    b.field[store::kHotList] = "N";
    films.push_back(b);
  }
  return films;
}

std::string table_of(const std::vector<store::RecordBuffer>& films, std::size_t from,
                     std::size_t to) {
  std::string csv = csv_header();
  for (std::size_t k = from; k < to; ++k) csv += csv_row(films[k]);
  return csv;
}

// The two text files of the import procedures, with DOS line ends: 23 lines for each entry;
// a "\" line, the title, the nine description lines and the Hot List.
std::string standard_text(const std::vector<store::RecordBuffer>& films) {
  std::string text;
  for (const store::RecordBuffer& b : films)
    for (int f = store::kTitle; f <= store::kHotList; ++f) text += b.field[f] + "\r\n";
  return text;
}

std::string backslash_text(const std::vector<store::RecordBuffer>& films) {
  std::string text;
  for (const store::RecordBuffer& b : films) {
    text += "\\\r\n" + b.field[store::kTitle] + "\r\n";
    for (int f = store::kFirstDescription; f <= store::kHotList; ++f) text += b.field[f] + "\r\n";
  }
  return text;
}

// A copy on the disk before a run starts: what a run syncs is its own writing, not the copy's.
void copy_durably(const fs::path& from, const fs::path& to) {
  fs::copy_file(from, to, fs::copy_options::overwrite_existing);
  const int fd = ::open(to.c_str(), O_RDONLY);
  if (fd < 0 || ::fsync(fd) != 0) std::exit(1);
  ::close(fd);
}

void copy_video_file(const std::string& from_folder, const std::string& from_stem,
                     const std::string& to_folder, const std::string& to_stem) {
  for (const char* ending : {".V", ".VNA", ".VPO", ".VAV", ".V0", ".VPR"}) {
    const fs::path from = fs::path(from_folder) / (from_stem + ending);
    if (fs::exists(from)) copy_durably(from, fs::path(to_folder) / (to_stem + ending));
  }
}

void remove_video_file(const std::string& folder, const std::string& stem) {
  for (const char* ending : {".V", ".VNA", ".VPO", ".VAV", ".V0", ".VPR", ".VLK"})
    fs::remove(fs::path(folder) / (stem + ending));
}

// The entries in use of a video file and whether the checker finds it sound; the benchmark
// ends with status 2 when it does not, or when the entries are not what they should be.
void expect_whole(const std::string& folder, const std::string& stem, int entries,
                  const char* what) {
  platform::DiskFiles disk(folder);
  store::VideoFileBytes bytes;
  const store::ReadFailure failed = store::read_video_file_bytes(disk, stem + ".V", bytes);
  const store::CheckReport report = store::check_video_file(app::build_tables(), bytes);
  const int records = static_cast<int>(bytes.entry_file.size() / store::kRecordLength);
  if (failed.status != 0 || !report.sound() || records < entries) {
    std::fprintf(stderr, "%s: the video file is not sound with %d entries: %s\n", what, entries,
                 report.sound() ? "too few records" : report.faults[0].text.c_str());
    std::exit(2);
  }
}

// A terminal that only counts what it was given to show.
class CountingTerminal : public platform::Terminal {
 public:
  void show(const platform::Frame&) override { ++frames; }
  void beep() override {}
  bool monochrome() const override { return true; }
  int frames = 0;
};

// ZORNIX without a terminal on the real disk of one folder (drive A; B and others as mapped),
// its keys from a script, its time the system's.
struct Headless {
  explicit Headless(const std::string& folder)
      : disk(folder), app(Devices{terminal, keyboard, clock, disk, printer}) {
    disk.map_drive('A', folder);
  }
  bool open(const std::string& stem) {
    app.file.prefix = "A:";
    app.file.entry_file_name = stem + ".V";
    return shell::open_selected_file(app);
  }
  bool create(const std::string& stem) {
    app.file.title = stem;
    store::name_file_set(app.file, "A:", stem);
    return shell::make_video_file(app);
  }

  CountingTerminal terminal;
  platform::ScriptKeyboard keyboard;
  platform::SystemClock clock;
  platform::DiskFiles disk;
  platform::CapturePrinter printer;
  App app;
};

struct Procedure {
  const char* name;
  // Makes the files the procedure starts from (untimed), then runs it with its keys.
  std::function<bool(Headless&)> prepare;
  std::vector<std::string> keys;
  std::function<void(search::Program&)> run;
  const char* result;  // the video file that holds the entries afterwards
};

struct Timed {
  double seconds = 0;
  int frames = 0;
};

Timed run_procedure(const std::string& folder, const Procedure& p, int entries) {
  Headless h(folder);
  h.disk.map_drive('B', folder + "/b");
  h.disk.map_drive('T', folder + "/std");
  h.disk.map_drive('U', folder + "/bsl");
  if (!p.prepare(h)) {
    std::fprintf(stderr, "%s: the video file could not be opened\n", p.name);
    std::exit(2);
  }
  h.keyboard.add(p.keys);
  const int frames_before = h.terminal.frames;
  const auto start = std::chrono::steady_clock::now();
  try {
    p.run(h.app);
  } catch (const platform::ScriptEnded&) {
    std::fprintf(stderr, "%s: asked for more keys than its script holds\n", p.name);
    std::exit(2);
  }
  Timed t{std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
          h.terminal.frames - frames_before};
  store::give_up_file(h.app);
  expect_whole(folder, p.result, entries, p.name);
  return t;
}

}  // namespace

int main(int argc, char** argv) {
  const int rows = argc > 1 ? std::clamp(std::atoi(argv[1]), 2, store::kHighestEntryNumber)
                            : store::kHighestEntryNumber;
  const std::string zornix = (fs::read_symlink("/proc/self/exe").parent_path() / "zornix").string();
  if (!fs::exists(zornix)) {
    std::fprintf(stderr, "no %s: build the zornix target beside the benchmark\n", zornix.c_str());
    return 2;
  }
  if (std::system("sqlite3 -version >/dev/null 2>&1") != 0) {
    std::fprintf(stderr, "no sqlite3 program on the PATH: install Debian's sqlite3\n");
    return 2;
  }
  const std::string folder = bench::new_folder();
  for (const char* sub : {"b", "std", "bsl", "head"}) fs::create_directory(folder + "/" + sub);
  const std::vector<store::RecordBuffer> films = films_of_the_table(rows);
  const std::size_t half = films.size() / 2;
  const std::string all = folder + "/films.csv", first = folder + "/first.csv",
                    second = folder + "/second.csv";
  bench::write_file(all, table_of(films, 0, films.size()));
  bench::write_file(first, table_of(films, 0, half));
  bench::write_file(second, table_of(films, half, films.size()));
  bench::write_file(folder + "/std/FILMS.TXT", standard_text(films));
  bench::write_file(folder + "/bsl/FILMS.TXT", backslash_text(films));

  // The database's table, and the video file, that hold the first half already.
  std::string schema =
      "CREATE TABLE films(title, year, director, star_rating, minutes, "
      "description);";
  for (const char* c : {"title", "year", "director", "star_rating", "minutes", "description"})
    schema += std::string("CREATE INDEX films_") + c + " ON films(" + c + ");";
  const std::string db = folder + "/films.db", half_db = folder + "/head/films.db";
  auto sqlite_import = [&](const std::string& csv) {
    return std::vector<std::string>{"sqlite3", db, ".import --csv --skip 1 " + csv + " films"};
  };
  int status = 0;
  bench::command_seconds({"sqlite3", half_db, schema}, status);
  bench::command_seconds({"sqlite3", half_db, ".import --csv --skip 1 " + first + " films"},
                         status);
  bench::command_seconds({zornix, "import", "--csv", first, folder + "/head/HALF"}, status);
  if (status != 0) {
    std::fprintf(stderr, "zornix import ended with %d\n", status);
    return 3;
  }

  // What was written so far is on the disk before anything is timed.
  ::sync();
  std::vector<double> sqlite_new, zornix_new, sqlite_more, zornix_more;
  auto zornix_import = [&](const std::string& csv, const std::string& stem,
                           std::vector<double>& times) {
    times.push_back(
        bench::command_seconds({zornix, "import", "--csv", csv, folder + "/" + stem}, status));
    if (status != 0) {
      std::fprintf(stderr, "zornix import ended with %d\n", status);
      std::exit(3);
    }
  };
  for (int k = 0; k < kRuns; ++k) {
    fs::remove(db);
    bench::command_seconds({"sqlite3", db, schema}, status);
    sqlite_new.push_back(bench::command_seconds(sqlite_import(all), status));
    remove_video_file(folder, "FILMS");
    zornix_import(all, "FILMS", zornix_new);

    copy_durably(half_db, db);
    sqlite_more.push_back(bench::command_seconds(sqlite_import(second), status));
    copy_video_file(folder + "/head", "HALF", folder, "MORE");
    zornix_import(second, "MORE", zornix_more);
  }
  expect_whole(folder, "FILMS", rows, "the import into a new file");
  expect_whole(folder, "MORE", rows, "the import into a file with entries");
  copy_video_file(folder, "FILMS", folder + "/b", "SOURCE");

  const std::vector<std::string> to_the_end = {"X"};
  auto empty_then = [](Headless& h) { return h.create("EMPTY"); };
  const std::vector<Procedure> procedures = {
      {"standard text import",
       empty_then,
       {"Y", "T", keys::kReturn, keys::kReturn, "X"},
       [](search::Program& app) { maint::import_text_file(app, maint::TextFormat::kStandard); },
       "EMPTY"},
      {"backslash text import",
       empty_then,
       {"Y", "U", keys::kReturn, keys::kReturn, "X"},
       [](search::Program& app) { maint::import_text_file(app, maint::TextFormat::kBackslash); },
       "EMPTY"},
      {"Merge",
       empty_then,
       {"Y", "B", keys::kReturn, keys::kReturn, keys::kReturn},
       maint::merge_video_file,
       "EMPTY"},
      {"Fix",
       [&](Headless& h) {
         copy_video_file(folder, "FILMS", folder, "FIXED");
         return h.open("FIXED");
       },
       {"Y", "X"},
       maint::fix_damaged_file,
       "FIXED"},
  };
  std::vector<std::vector<Timed>> timed(procedures.size());
  for (int k = 0; k < kRuns; ++k) {
    for (std::size_t p = 0; p < procedures.size(); ++p) {
      remove_video_file(folder, "EMPTY");
      timed[p].push_back(run_procedure(folder, procedures[p], rows));
    }
  }

  const double sqlite_all = bench::median(sqlite_new), import_all = bench::median(zornix_new);
  const double sqlite_half = bench::median(sqlite_more), import_half = bench::median(zornix_more);
  std::printf("%d rows, medians of %d runs\n", rows, kRuns);
  std::printf("sqlite3 .import, new table            %7.3f s\n", sqlite_all);
  std::printf("zornix import --csv, new video file   %7.3f s  %5.2f x sqlite3\n", import_all,
              import_all / sqlite_all);
  std::printf("sqlite3 .import, %5zu rows into %5zu  %7.3f s\n", films.size() - half, half,
              sqlite_half);
  std::printf("zornix import --csv, the same         %7.3f s  %5.2f x sqlite3\n", import_half,
              import_half / sqlite_half);
  bool within =
      import_all <= kImportBound * sqlite_all && import_half <= kImportBound * sqlite_half;
  for (std::size_t p = 0; p < procedures.size(); ++p) {
    std::vector<double> seconds;
    int frames = 0;
    for (const Timed& t : timed[p]) {
      seconds.push_back(t.seconds);
      frames = std::max(frames, t.frames);
    }
    const double s = bench::median(seconds);
    std::printf("%-22s %7.3f s  %5.2f x the CSV import, %d frames drawn\n", procedures[p].name, s,
                s / import_all, frames);
    within = within && s <= kProcedureBound * import_all;
  }
  fs::remove_all(folder);
  if (!within) {
    std::printf("  a time is over its bound (%.0f x sqlite3, %.0f x the CSV import)\n",
                kImportBound, kProcedureBound);
    return 4;
  }
  return 0;
}
