#pragma once
// Films made up for the benchmarks: titles of one or two words (some with an article), names of
// directors and leads drawn from short lists, years, categories, star ratings and running
// times, the same for every run.

#include <random>
#include <string>
#include <vector>

#include "app/record_buffer.h"
#include "app/tables.h"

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

}  // namespace bench
