// Searches a generated video file of 32,767 entries the way the Entry view walks it: an indexed
// two-letter Title search (which must read only the chain of its slot), a Year range, a full
// scan of the Title index for a criterion on a field without an index, and a free-form search
// for a Select line of two words. The anchors are `cat` reading the same entry file from the
// page cache and `grep -ci` counting one of the two words in it, timed in the same run; the full
// scan should take at most three times as long as cat, the free-form search no longer than grep.
//
//   search_bench [entries]   (32767 by default)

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
#include "platform/capture_printer.h"
#include "platform/disk_files.h"
#include "platform/fake_terminal.h"
#include "platform/script_keyboard.h"
#include "platform/system_clock.h"
#include "search/criteria_match.h"
#include "search/keyword_rules.h"
#include "search/walk.h"
#include "search/walk_start.h"
#include "shell/app.h"
#include "store/entry_record.h"
#include "store/file_access.h"
#include "store/file_set.h"
#include "store/index_slots.h"
#include "store/pointer_file.h"
#include "store/read_ahead.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Outcome {
  double seconds = 0;
  long candidates = 0;
  int found = 0;
};

// A search by fields, or with Select line 1 given the free-form search over every entry.
Outcome run_search(App& app, const search::Criteria& c, const std::string& select = "") {
  app.search = search::State{};
  app.search.criteria = c;
  const search::WalkStart start = search::fields_walk_start(app, c);
  Outcome o;
  auto t0 = Clock::now();
  search::start_index_walk(app, start.order, start.slots);
  if (select.empty()) {
    app.search.walk.fields = search::fields_looked_at(c);
  } else {
    app.search.kind_tag = "KEYWORD";
    app.search.keywords.lines[1] = select;
    search::prepare_keywords(app.search.keywords, search::PlusBlanks::kDropped);
  }
  while (search::walk_on(app).end == search::WalkEnd::kMatch) ++o.found;
  o.seconds = std::chrono::duration<double>(Clock::now() - t0).count();
  o.candidates = app.search.walk.candidates;
  store::stop_read_ahead(app);
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  const int count = argc > 1 ? std::atoi(argv[1]) : store::kHighestEntryNumber;
  const std::string folder = bench::new_folder();
  bench::write_video_file(folder, "BENCH", count);

  platform::FakeTerminal terminal;
  platform::SystemClock clock;
  platform::ScriptKeyboard keyboard;
  platform::DiskFiles disk(folder);
  platform::CapturePrinter printer;
  App app(Devices{terminal, keyboard, clock, disk, printer});
  store::name_file_set(app.file, "", "BENCH");
  if (store::open_set(app) != 0 || store::read_pointer_file(app) != 0) return 1;

  search::Criteria two_letters;
  two_letters.text[store::kTitle] = two_letters.title = "NI";
  search::Criteria years;
  years.text[store::kYear] = "1950 TO 1959";
  years.year = {1950, 1959};
  search::Criteria minutes;  // no index: the whole Title index is walked
  minutes.text[store::kMinutes] = "177";
  minutes.minutes = {177, 177};

  const std::string entry_file = folder + "/BENCH.V";
  int chain = 0;
  for (int e = app.file.slots[store::slot_of(1, "NI")]; e != 0 && chain <= count; ++chain) {
    store::RecordBuffer b;
    if (store::read_entry(app, e, b) != 0) return 1;
    e = b.next[1];
  }
  // The free-form search: a Select line of two words, against grep counting one of them in
  // the same entry file.
  const std::string select = "NIGHT+FORD";
  const search::Criteria none;
  struct Case {
    const char* what;
    const search::Criteria& criteria;
    std::string select;
    Outcome best;
  } cases[] = {{"Title NI (one chain)", two_letters, "", {}},
               {"Year 1950 to 1959", years, "", {}},
               {"Minutes 177 (full scan)", minutes, "", {}},
               {"Select NIGHT+FORD", none, select, {}}};
  const std::vector<std::string> cat_command = {"cat", entry_file};
  const std::vector<std::string> grep_command = {"grep", "-ci", "night", entry_file};
  // The anchors and the searches take turns, so that all meet the machine as it is; each
  // keeps its best time.
  bench::command_seconds(cat_command);  // into the page cache
  double cat = 1e9, grep = 1e9;
  const int times = 15;
  for (int k = 0; k < times; ++k) {
    cat = std::min(cat, bench::command_seconds(cat_command));
    grep = std::min(grep, bench::command_seconds(grep_command));
    for (Case& c : cases) {
      Outcome o = run_search(app, c.criteria, c.select);
      if (k == 0 || o.seconds < c.best.seconds) c.best = o;
    }
  }
  std::printf(
      "%d entries, %.1f MB; cat of the entry file: %.2f ms, grep -ci night: %.2f ms "
      "(best of %d)\n",
      count, std::filesystem::file_size(entry_file) / 1e6, cat * 1e3, grep * 1e3, times);
  int failures = 0;
  for (const Case& c : cases) {
    const Outcome& o = c.best;
    const bool free_form = !c.select.empty();
    std::printf("%-26s %6ld candidates %5d found %8.2f ms  %5.2f x %s\n", c.what, o.candidates,
                o.found, o.seconds * 1e3, o.seconds / (free_form ? grep : cat),
                free_form ? "grep" : "cat");
    if (&c.criteria == &two_letters && o.candidates != chain) {
      std::printf("  the Title search read %ld candidates, its chain holds %d\n", o.candidates,
                  chain);
      ++failures;
    }
    if (&c.criteria == &minutes && o.seconds > 3 * cat) {
      std::printf("  the full scan takes more than 3 x cat\n");
      ++failures;
    }
    if (free_form && o.seconds > grep) {
      std::printf("  the free-form search takes longer than grep\n");
      ++failures;
    }
  }
  store::close_set(app);
  std::filesystem::remove_all(folder);
  return failures ? 4 : 0;
}
