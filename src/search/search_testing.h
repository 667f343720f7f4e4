#pragma once
// Test support for the searches: a video file of a few films, key scripts that type criteria
// on the entry form, runs of a search by fields in the Entry view through the headless driver,
// and what the search found.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/keys.h"
#include "platform/script_keyboard.h"
#include "screen/keyboard_input.h"
#include "search/program.h"
#include "search/search_run.h"
#include "store/record_layout.h"
#include "store/records.h"
#include "store/store_testing.h"
#include "store/test_program.h"

namespace search_testing {

using Keys = std::vector<std::string>;

// Every character one key.
inline Keys typed(const std::string& t) {
  Keys k;
  for (char c : t) k.emplace_back(1, c);
  return k;
}
// The keys a UTF-8 terminal gives for the text (platform/utf8_keys.h): "é" is the one key 130.
inline Keys typed_utf8(const std::string& t) {
  platform::ScriptKeyboard decoded;
  decoded.type_utf8(t);
  Keys k;
  while (decoded.pending() > 0) k.push_back(decoded.read_key(-1));
  return k;
}
inline Keys operator+(Keys a, const Keys& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
inline Keys text_line(const std::string& t) {
  return typed(t) + Keys{keys::kReturn};
}
// A line of an entry being changed typed anew: what it holds taken off with Backspace (a press
// for every place of the longest field), then the text and Return.
inline Keys retyped(const std::string& t) {
  return Keys(store::kDescriptionLength, keys::kBackspace) + text_line(t);
}

// An entry by its fields; those not given are left blank.
struct Film {
  std::string title, year, director, category, male, female;
  std::vector<std::pair<int, std::string>> more = {};  // other fields by number
};

// The criteria of a search by fields as keys: Esc ends the first pass over the form at once,
// then each line is chosen by its number and typed; then the two filter questions.
inline Keys criteria(const std::vector<std::pair<int, Keys>>& lines, const std::string& never = "N",
                     const std::string& hot = "N") {
  Keys k{keys::kEsc};
  for (const auto& [line, typing] : lines) k = k + text_line(std::to_string(line)) + typing;
  return k + Keys{keys::kReturn, never, hot};
}

// Stands in for the shell's INDEX menu: the key "1".."5" chooses that index, any other key is
// the menu's Esc.
inline int index_menu_by_key(search::Program& app) {
  const std::string key = screen::read_key(app);
  return key.size() == 1 && key[0] >= '1' && key[0] <= '5' ? key[0] - '0' : 6;
}

struct Searching {
  explicit Searching(const std::array<int, 7>& index_on = store_testing::kAllIndexesOn) {
    store_testing::create_video_file(p, "FILMS", index_on);
    p.app.upward.index_menu = [&app = p.app](bool) { return index_menu_by_key(app); };
  }

  // Adds the film the way an addition does; fields beyond 1..6 are written afterwards.
  int add(const Film& f) {
    int n = store_testing::add_entry(p.app,
                                     {f.title, f.year, f.director, f.category, f.male, f.female});
    if (f.more.empty()) return n;
    EXPECT_EQ(store::read_entry(p.app, n, p.app.current), 0);
    for (const auto& [field, value] : f.more) p.app.current.field[field] = value;
    EXPECT_EQ(store::write_entry(p.app, n, p.app.current, false), 0);
    return n;
  }

  // A search (by fields unless told) in the Entry view with the keys; see HeadlessRun.
  HeadlessRun search(const Keys& keys, search::Kind kind = search::Kind::kByFields) {
    return p.run(
        [this, kind](search::Program& app) {
          end = search::run_search(app, kind, search::View::kEntry);
        },
        keys);
  }

  // A search of any kind in the view with the keys.
  HeadlessRun search(search::Kind kind, search::View view, const Keys& keys) {
    return p.run(
        [this, kind, view](search::Program& app) { end = search::run_search(app, kind, view); },
        keys);
  }

  // The entries a search by the criteria finds, walking on with F until its end.
  std::vector<int> found_by(const Keys& criteria_keys,
                            search::Kind kind = search::Kind::kByFields) {
    Keys k = criteria_keys;
    for (int i = 0; i < 40; ++i) k.push_back("F");
    k = k + Keys{"M", "N"};
    EXPECT_FALSE(search(k, kind).script_ended) << p.dump();
    // The keys the search did not need are not left for the next one.
    while (p.keyboard.pending() > 0) p.keyboard.read_key(-1);
    return found();
  }

  std::vector<int> found() const {
    std::vector<int> n;
    for (const auto& item : p.app.search.found) n.push_back(item.entry);
    return n;
  }
  // The entries the frames of a run showed on the entry form, one after the other.
  static std::vector<int> shown_entries(const HeadlessRun& run) {
    std::vector<int> shown;
    for (const auto& f : run.frames) {
      int n = entry_in_top_line(screen_testing::text(f.frame(), 1, 1, 80));
      if (n != 0 && (shown.empty() || shown.back() != n)) shown.push_back(n);
    }
    return shown;
  }
  // The entry number in the top line of the entry form ("Entry 3 in FILMS.V"), 0 for none.
  static int entry_in_top_line(const std::string& top) {
    auto at = top.find("Entry ");
    return at == std::string::npos ? 0 : std::atoi(top.c_str() + at + 6);
  }

  TestProgramOf<search::Program> p;
  search::SearchEnd end = search::SearchEnd::kSearchMenu;
};

}  // namespace search_testing
