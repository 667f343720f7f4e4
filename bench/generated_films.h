#pragma once
// Films made up for the benchmarks: titles of one or two words (some with an article), names of
// directors and leads drawn from short lists, years, categories, star ratings and running
// times, the same for every run; and a video file of them.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "app/tables.h"
#include "bench_folder.h"
#include "store/chain_cache.h"
#include "store/chain_order.h"
#include "store/entry_record.h"
#include "store/file_check.h"
#include "store/file_set.h"
#include "store/index_chain.h"
#include "store/index_slots.h"
#include "store/name_file.h"
#include "store/pointer_file.h"
#include "store/record_buffer.h"
#include "store/video_file_bytes.h"

namespace bench {

inline const std::vector<std::string> kArticles = {"", "", "", "The ", "A ", "An "};
inline const std::vector<std::string> kWords = {
    "Night",  "Return", "Empire",   "Shadow",   "Island", "River",  "Sword",   "Garden",  "Winter",
    "Summer", "Secret", "Stranger", "Mountain", "Ocean",  "Thief",  "Kingdom", "Station", "Journey",
    "Dream",  "Fire",   "Silence",  "Storm",    "City",   "Train",  "Letter",  "Castle",  "Orchard",
    "Eagle",  "Harbor", "Mirror",   "Circus",   "Desert", "Voyage", "Widow",   "Angel",   "Bandit"};
inline const std::vector<std::string> kFirst = {
    "John",   "Mary",   "Alfred", "Grace", "Billy", "Ingrid", "Orson", "Bette",  "Fritz",
    "Audrey", "Howard", "Sophia", "Akira", "Greta", "David",  "Liv",   "Sidney", "Vivien"};
inline const std::vector<std::string> kLast = {
    "Ford",  "Hawks",  "Wilder",    "Lean",   "Kurosawa", "Bergman",   "Huston",
    "Capra", "Welles", "Hitchcock", "Lang",   "Stevens",  "Zinnemann", "Reed",
    "Kazan", "Mann",   "Powell",    "Ophuls", "Curtiz",   "Wyler"};

struct FilmMaker {
  std::mt19937 rng{1989};
  const std::string& pick(const std::vector<std::string>& v) { return v[rng() % v.size()]; }
  std::string name() { return pick(kLast) + ", " + pick(kFirst); }
  // Fields 1..23 of a new film (field 0 and the links left empty).
  store::RecordBuffer film() {
    store::RecordBuffer b;
    std::string title = pick(kArticles) + pick(kWords);
    if (rng() % 2) title += " of the " + pick(kWords);
    b.field[store::kTitle] = title;
    b.field[store::kYear] = std::to_string(1920 + rng() % 106);
    b.field[store::kDirector] = name();
    b.field[store::kCategory] = std::string(1, app::item_code(1 + rng() % 11));
    b.field[store::kMaleLead] = name();
    b.field[store::kFemaleLead] = rng() % 10 ? name() : "";
    b.field[store::kStarRating] = std::to_string(1 + rng() % 5);
    b.field[store::kMinutes] = std::to_string(80 + rng() % 100);
    b.field[store::kFirstDescription] = "A film of " + pick(kWords) + " and " + pick(kWords);
    b.field[store::kHotList] = rng() % 8 ? "N" : "Y";
    return b;
  }
};

// Links the entries in memory into every index, in the order linking them one after another
// would give (equal keys: the one linked later first).
inline void link_in_memory(std::vector<store::RecordBuffer>& recs, store::VideoFile& file) {
  const int n = static_cast<int>(recs.size()) - 1;
  std::vector<store::ChainRecord> keys(recs.size());
  for (int e = 1; e <= n; ++e) keys[e] = store::chain_record(recs[e]);
  for (int i = 1; i <= store::kIndexes; ++i) {
    std::vector<std::vector<int>> buckets(store::kSlots + 1);
    for (int e = 1; e <= n; ++e)
      if (store::index_holds(i, recs[e].field[store::index_field(i)]))
        buckets[store::slot_of(i, keys[e].key[i])].push_back(e);
    const store::SlotRange region = store::index_region(i);
    for (int s = region.first; s <= region.last; ++s) {
      std::vector<int>& chain = buckets[s];
      std::sort(chain.begin(), chain.end(), [&](int a, int b) {
        if (store::sorts_after(i, keys[b], keys[a])) return true;
        return !store::sorts_after(i, keys[a], keys[b]) && a > b;
      });
      for (std::size_t k = 0; k < chain.size(); ++k) {
        recs[chain[k]].prev[i] = k ? chain[k - 1] : 0;
        recs[chain[k]].next[i] = k + 1 < chain.size() ? chain[k + 1] : 0;
      }
      file.slots[s] = chain.empty() ? 0 : chain.front();
    }
  }
  for (int e = 1; e <= n; ++e) recs[e].status = 1;
  file.entry_count = file.highest_entry = n;
}

// The video file STEM of `count` generated films in the folder, every entry number in use and
// every index ON and linked, its title its name: the name, entry, pointer and available-entries
// files. Its soundness is checked before it is written; the benchmark ends with status 2 when
// the checker finds a fault.
inline void write_video_file(const std::string& folder, const std::string& stem, int count) {
  FilmMaker films;
  std::vector<store::RecordBuffer> recs(count + 1);
  for (int e = 1; e <= count; ++e) recs[e] = films.film();
  store::VideoFile file;
  store::name_file_set(file, "", stem);
  file.title = stem;
  link_in_memory(recs, file);
  store::VideoFileBytes bytes;
  bytes.name_file = store::name_file_bytes(file);
  for (int e = 1; e <= count; ++e) bytes.entry_file += store::record_text(recs[e], true);
  bytes.pointer_file = store::pointer_bytes(file);
  bytes.available_file.assign(200, '\0');
  store::CheckReport report = store::check_video_file(app::build_tables(), bytes);
  if (!report.sound()) {
    std::fprintf(stderr, "generated file is not sound: %s\n", report.faults[0].text.c_str());
    std::exit(2);
  }
  write_file(folder + "/" + store::name_file_path(file), bytes.name_file);
  write_file(folder + "/" + store::entry_file_path(file), bytes.entry_file);
  write_file(folder + "/" + store::pointer_file_path(file), bytes.pointer_file);
  write_file(folder + "/" + store::available_file_path(file), bytes.available_file);
}

}  // namespace bench
