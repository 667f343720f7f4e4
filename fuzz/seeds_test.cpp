// The seed corpus of the fuzzers (fuzz/corpus/HARNESS/NAME): files the program itself writes,
// made here through the production writers, and a few damaged ones the writers never make.
// The test holds the corpus to what the program writes today; ZORNIX_UPDATE_SEEDS=1 writes it
// anew. Every harness has seeds.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "info/bio_pointers.h"
#include "maint/csv_export.h"
#include "platform/keys.h"
#include "print/printer_settings.h"
#include "shell/app.h"
#include "shell/choose_file.h"
#include "store/entry_record.h"
#include "store/file_access.h"
#include "store/file_check_testing.h"
#include "store/file_set.h"
#include "store/free_entries.h"
#include "store/pointer_file.h"
#include "store/record_layout.h"
#include "store/store_testing.h"
#include "store/test_program.h"
#include "store/video_file_bytes.h"
#include "video_set_input.h"

using TestProgram = TestProgramOf<App>;

namespace fs = std::filesystem;

namespace {

struct Seed {
  std::string harness;
  std::string name;
  std::string bytes;
};

std::string read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

fs::path source(const std::string& below) {
  return fs::path(ZORNIX_SOURCE_DIR) / below;
}

// The six files of FILMS in the program's folder, as the video file harness takes them.
fuzz::VideoSet set_of(const TestProgram& p) {
  fuzz::VideoSet set;
  for (std::size_t k = 0; k < fuzz::kSetFiles; ++k) {
    const std::string name = std::string("FILMS.V") + fuzz::kSetEndings[k];
    if (fs::exists(fs::path(p.folder) / name)) set[k] = store_testing::file_bytes(p, name);
  }
  return set;
}

// A new video file as the Access menu's create makes it.
fuzz::VideoSet new_file() {
  TestProgram p;
  p.keys({"A", keys::kReturn, "C"});
  p.type("FILMS");
  p.keys({keys::kReturn, keys::kReturn, keys::kReturn});
  shell::choose_file(p.app, true);
  EXPECT_TRUE(p.app.file.selected()) << p.dump();
  return set_of(p);
}

const store_testing::Fields kFilms[] = {
    {"ALIEN", "1979", "SCOTT, RIDLEY", "7", "SKERRITT, TOM", "WEAVER, SIGOURNEY"},
    {"ALIENS", "1986", "CAMERON, JAMES", "7", "BIEHN, MICHAEL", "WEAVER, SIGOURNEY"},
    {"THE ABYSS", "1989", "CAMERON, JAMES", "1", "HARRIS, ED", "MASTRANTONIO, MARY"},
    {"BRAZIL", "1985", "GILLIAM, TERRY", "4", "PRYCE, JONATHAN", "GREENE, KIM"},
    {"BLADE RUNNER", "1982", "SCOTT, RIDLEY", "7", "FORD, HARRISON", "YOUNG, SEAN"},
    {"CASABLANCA", "1942", "CURTIZ, MICHAEL", "5", "BOGART, HUMPHREY", "BERGMAN, INGRID"},
    {"ALIEN", "1979", "SCOTT, RIDLEY", "7", "HURT, JOHN", ""},
};

// FILMS with the entries added and linked one by one, facts and a saved printer setup.
void fill(TestProgram& p, const std::array<int, 7>& index_on, int entries) {
  store_testing::create_video_file(p, "FILMS", index_on);
  App& app = p.app;
  for (int k = 0; k < entries; ++k) EXPECT_NE(store_testing::add_entry(app, kFilms[k]), 0);
  EXPECT_EQ(store::write_whole_file(app, store::facts_file_path(app.file),
                                    "2\r\nKeep cassettes upright\r\nRewind before storing\r\n"),
            0);
  print::set_defaults(app);
  app.print.settings.text[4] = "\\27\\69";
  EXPECT_EQ(print::save(app), 0);
}

fuzz::VideoSet with_entries() {
  TestProgram p;
  fill(p, store_testing::kAllIndexesOn, 7);
  store_testing::delete_entry(p.app, 3);
  store_testing::expect_sound(p);
  return set_of(p);
}

fuzz::VideoSet some_indexes_off() {
  TestProgram p;
  fill(p, {0, 1, 0, 1, 0, 1, 0}, 4);
  store_testing::expect_sound(p);
  return set_of(p);
}

// Two entries written by an addition and never linked, past the highest number: what an
// addition cut short leaves for Recover.
fuzz::VideoSet waiting_entries() {
  TestProgram p;
  fill(p, store_testing::kAllIndexesOn, 5);
  App& app = p.app;
  for (int k = 5; k < 7; ++k) {
    store_testing::fill_entry(app, kFilms[k]);
    EXPECT_EQ(store::write_new_entry(app, app.file.highest_entry + 1 + (k - 5), app.current), 0);
  }
  return set_of(p);
}

fuzz::VideoSet without(fuzz::VideoSet set, std::size_t file) {
  set[file].reset();
  return set;
}

std::string record(const fuzz::VideoSet& set, int n) {
  return store_testing::record(*set[fuzz::kEntryFile], n);
}

std::string words(std::initializer_list<int> values) {
  std::string bytes;
  for (int v : values) bytes += {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8 & 0xFF)};
  return bytes;
}

// The words above the first header line and the first biographies of the program disk's
// biography file.
std::string first_biographies(int count) {
  const std::string file = read(source("data/ZNX.BIO"));
  std::size_t at = 0;
  for (int k = 0; k <= count && at != std::string::npos; ++k) at = file.find("\n\\", at + 1);
  return file.substr(0, at == std::string::npos ? file.size() : at + 1);
}

// The linking harness's lines: the index ON flags, then one operation a line.
std::string addition(const store_testing::Fields& f) {
  return "A" + f.title + "|" + f.year + "|" + f.director + "|" + f.category + "|" + f.male + "|" +
         f.female + "\n";
}

std::string linking_films() {
  std::string lines = "111111\n";
  for (const auto& f : kFilms) lines += addition(f);
  return lines + "C1|ALIENS|1990|SCOTT, RIDLEY|7|BIEHN, MICHAEL|WEAVER, SIGOURNEY\nD3\n" +
         addition(kFilms[2]) + "D0\nD0\n";
}

// Keys at the edges of their slots: articles, separators, small letters, bytes below the blank
// and above "Z", years outside the table, category letters, names the index does not hold.
std::string linking_edges() {
  const store_testing::Fields edges[] = {
      {"THE", "1899", "O'NEIL, A", "0", "ST. JOHN", "AC/DC"},
      {"A", "2030", "o'neil, b", "9", "  ", "\\HIDDEN"},
      {"AN OTHER", "abcd", "ZZTOP", "A", "{BRACE", "Z"},
      {"the end", "1999", "SCOTT", "z", "", "\x01"},
      {"ALIEN\x01", "1999", "SCOTT", "B", "SCOTT", "SCOTT"},
      {"ALIEN", "1980", "SCOTT", "", "A B", "A'"},
      {" LEADING", "1900", "\xe9T\xc9", "\xff", "A/", "AZ"},
  };
  std::string lines = "111111\n";
  for (const auto& f : edges) lines += addition(f);
  return lines + "C3|ALIEN|1979|SCOTT|7||\nC5|THE|2029|Z|0|A|A\nD1\n";
}

// More additions than one batch links, numbers freed and given out again.
std::string linking_batches() {
  std::string lines = "101011\n";
  for (int k = 0; k < 35; ++k) lines += addition(kFilms[k % 7]);
  for (int k = 0; k < 5; ++k) lines += "D" + std::to_string(k * 7) + "\n";
  for (int k = 0; k < 4; ++k) lines += addition(kFilms[k]);
  return lines;
}

// The CSV export of FILMS with the first `entries` of the films.
std::string exported_csv(int entries) {
  TestProgram p;
  fill(p, store_testing::kAllIndexesOn, entries);
  store::VideoFileBytes bytes;
  EXPECT_EQ(store::read_video_file_bytes(*p.files, "FILMS.V", bytes).status, 0);
  std::ostringstream out, err;
  EXPECT_TRUE(maint::export_csv(p.app.tables, bytes, out, err)) << err.str();
  return out.str();
}

std::vector<Seed> seeds() {
  const fuzz::VideoSet made = new_file(), full = with_entries(), off = some_indexes_off(),
                       waiting = waiting_entries();
  constexpr std::size_t kName = 0, kPointer = 1, kAvailable = 2, kFacts = 3, kSetup = 4;
  const std::size_t counters = store_testing::word_at(store::kCountWord);
  const std::string bios = first_biographies(3);
  std::string many_biographies = "201\r\n";
  for (int k = 0; k <= 201; ++k) many_biographies += std::to_string(k * 10) + "\r\nX\r\n";
  std::string many_topics = "25\r\n";
  for (int k = 1; k <= 25; ++k) many_topics += "Topic " + std::to_string(k) + "\r\n";

  return {
      {"video_file", "new_file", fuzz::join_video_set(made)},
      {"video_file", "entries", fuzz::join_video_set(full)},
      {"video_file", "some_indexes_off", fuzz::join_video_set(off)},
      {"video_file", "waiting_entries", fuzz::join_video_set(waiting)},
      {"video_file", "no_available_file", fuzz::join_video_set(without(full, kAvailable))},

      {"linking", "films", linking_films()},
      {"linking", "edges", linking_edges()},
      {"linking", "batches", linking_batches()},

      {"name_file", "new_file", *made[kName]},
      {"name_file", "some_indexes_off", *off[kName]},
      {"name_file", "notices",
       "FILMS\r\n 1\r\n 1\r\n 0\r\n 1\r\n 1\r\n 1\r\nACME\r\n1990\r\nOne\r\n"
       "Two\r\n\x1a"},
      {"name_file", "short_flags", "F\r\n 1\r\n 0"},

      {"pointer_file", "entries", *full[kPointer]},
      {"pointer_file", "short", full[kPointer]->substr(0, 9)},
      {"pointer_file", "negative_words", std::string(store::kPointerBytes, '\xff')},

      // The list, then the entry count and highest entry number it goes with.
      {"available_file", "entries", *full[kAvailable] + full[kPointer]->substr(counters)},
      {"available_file", "new_file", *made[kAvailable] + made[kPointer]->substr(counters)},
      {"available_file", "nonsense", words({101, 5, 5, 0, -3, 40000, 7}) + words({10, 12})},

      {"topic_list", "instruction_topics", read(source("data/TU1.V0"))},
      {"topic_list", "new_facts", *made[kFacts]},
      {"topic_list", "facts", *full[kFacts]},
      {"topic_list", "more_than_twenty", many_topics},

      {"biography_pointers", "program_disk", read(source("data/ZNXPTR.BIO"))},
      {"biography_pointers", "three", info::make_bio_pointers(bios).bytes},
      {"biography_pointers", "more_than_the_table", many_biographies},

      {"biography_file", "three", bios},
      {"biography_file", "line_feeds_and_end_marks",
       "\\Lang, Fritz\nMetropolis\n\\\n\\Ray\n\x1a\x1a"},

      {"printer_setup", "at_creation", *made[kSetup]},
      {"printer_setup", "saved", *full[kSetup]},
      {"printer_setup", "eleven_lines",
       "10\r\n5\r\n4\r\n\\15\\0\r\nO\r\nY\r\nY\r\n3\r\nY\r\nY\r\n2\r\n"},

      {"entry_record", "in_use", record(full, 1)},
      {"entry_record", "deleted", record(full, 3)},
      {"entry_record", "waiting", record(waiting, 6)},
      {"entry_record", "damaged_links", "1-0001 0.5" + std::string(51, '9')},

      {"csv_import", "header_only", exported_csv(0)},
      {"csv_import", "films", exported_csv(5)},
      {"csv_import", "quoted_commas_and_line_breaks",
       "Title,Director,Description,Male Lead\n\"Am\xC3\xA9lie\",\"Jeunet, Jean-Pierre\",\"One, "
       "two\r\n\r\nfour \xC2\xBD\n\",Kassovitz\n"},
      {"csv_import", "refused_value",
       "Hot List,Title,Star Rating,Last Seen\r\nyes,Alien,6,1999-12-31\r\nno,Heat,5,1999-02-30\r\n"
       "true,Caf\xC3\xA9 \xE2\x80\xA6,,\r\nfalse,Zelig,1,2001-07-14\r\n"},
  };
}

}  // namespace

TEST(FuzzSeeds, AreWhatTheProgramWrites) {
  const bool update = std::getenv("ZORNIX_UPDATE_SEEDS") != nullptr;
  for (const Seed& seed : seeds()) {
    const fs::path path = source("fuzz/corpus") / seed.harness / seed.name;
    if (update) {
      fs::create_directories(path.parent_path());
      std::ofstream(path, std::ios::binary) << seed.bytes;
    }
    EXPECT_TRUE(fs::exists(path) && read(path) == seed.bytes)
        << path << " is not what the program writes (ZORNIX_UPDATE_SEEDS=1 writes it anew)";
  }
}

// A fuzzer run that was given the corpus as the folder to keep its finds in writes into it.
TEST(FuzzSeeds, EveryHarnessHasSeedsAndTheCorpusNothingElse) {
  const std::vector<Seed> all = seeds();
  auto seeded = [&](const std::string& harness, const std::string& name = "") {
    return std::any_of(all.begin(), all.end(), [&](const Seed& s) {
      return s.harness == harness && (name.empty() || s.name == name);
    });
  };
  for (const auto& entry : fs::directory_iterator(source("fuzz"))) {
    const std::string file = entry.path().filename().string();
    if (!file.ends_with("_fuzz.cpp")) continue;
    const std::string harness = file.substr(0, file.size() - std::string("_fuzz.cpp").size());
    EXPECT_TRUE(seeded(harness)) << harness << " has no seeds";
  }
  for (const auto& entry : fs::recursive_directory_iterator(source("fuzz/corpus"))) {
    if (!entry.is_regular_file()) continue;
    const fs::path& path = entry.path();
    EXPECT_TRUE(seeded(path.parent_path().filename().string(), path.filename().string()))
        << path << " is no seed; a fuzzer's finds belong in build-fuzz/corpus";
  }
}
