#pragma once
// Test support for adding and changing entries: a new video file as a creation leaves it, key
// scripts that fill the entry form, runs of the add loop through the headless driver, the files
// read back from the disk and every frame the program showed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entries/add_entries.h"
#include "entries/program.h"
#include "platform/keys.h"
#include "store/pointer_file.h"
#include "store/store_testing.h"
#include "store/test_program.h"
#include "store/words.h"

namespace adding_testing {

struct Adding {
  Adding() {
    // A new FILMS on drive A (the working folder), all indexes on, as a creation leaves it.
    store_testing::create_video_file(p, "FILMS", store_testing::kAllIndexesOn, "A:");
    // Linking and deleting move on without waiting for a key: every frame is kept to be seen.
    p.terminal.keep_frames = true;
  }

  // Fills the form of one new entry: the title on line 1, Esc on line 2 ends the first pass,
  // Return at the line-number question ends the editor, then the Hot List answer.
  void entry(const std::string& title, const std::string& hot = "N") {
    p.type(title);
    p.keys({keys::kReturn, keys::kEsc, keys::kReturn, hot});
  }
  // One add loop that adds the titles and goes back to the Main menu.
  void add(const std::vector<std::string>& titles) {
    for (std::size_t i = 0; i < titles.size(); ++i) {
      entry(titles[i]);
      p.keys({i + 1 < titles.size() ? "A" : "M"});
    }
    EXPECT_FALSE(p.run(entries::add_entries).script_ended) << p.dump();
  }
  // Runs the add loop until the key script runs dry; true when it did.
  bool add_until_keys_end() { return p.run(entries::add_entries).script_ended; }

  std::string entry_file() const { return store_testing::file_bytes(p, "FILMS.V"); }
  std::string pointer_file() const { return store_testing::file_bytes(p, "FILMS.VPO"); }
  std::string available_file() const { return store_testing::file_bytes(p, "FILMS.VAV"); }
  // Entry n's record on disk ("" when the file is shorter).
  std::string record(int n) const { return store_testing::record(entry_file(), n); }
  std::string title_on_disk(int n) const {
    return store_testing::field_on_disk(entry_file(), n, store::kTitle);
  }
  int count_on_disk() const { return store::get_word(pointer_file(), store::kCountWord); }
  int highest_on_disk() const { return store::get_word(pointer_file(), store::kHighestWord); }
  // True when some frame shown had the text on row r (at column col, or anywhere for 0).
  bool shown(int r, const std::string& text, int col = 0) const {
    return screen_testing::shown_in(p.terminal.kept, r, text, col);
  }

  TestProgramOf<entries::Program> p;
};

}  // namespace adding_testing
