#pragma once
// Test support for adding and changing entries: a new video file made through the create
// screens, key scripts that fill the entry form, the files read back from the disk and the rows
// of every frame the program showed (linking and deleting move on without waiting for a key).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/test_program.h"
#include "entries/add_entries.h"
#include "platform/keys.h"
#include "store/pointer_file.h"
#include "store/store_testing.h"
#include "store/words.h"
#include "text/text.h"

namespace adding_testing {

struct Adding {
  Adding() {
    // A new FILMS on drive A (the working folder), all indexes on, as a creation leaves it.
    store_testing::create_video_file(p, "FILMS", store_testing::kAllIndexesOn, "A:");
    p.app.shell.mode_letter = "A";
    p.terminal.on_show = [this](const platform::FakeTerminal& t) {
      std::vector<std::string> rows(26);
      for (int r = 1; r <= 25; ++r) {
        std::string bytes;
        for (int c = 0; c < 80; ++c)
          bytes += static_cast<char>(t.last.cells[(r - 1) * 160 + 2 * c]);
        rows[r] = text::cp437_to_utf8(bytes);
      }
      frames.push_back(rows);
    };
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
    entries::add_entries(p.app);
  }
  // Runs the add loop until the key script runs dry; true when it did.
  bool add_until_keys_end() {
    try {
      entries::add_entries(p.app);
    } catch (const platform::ScriptEnded&) {
      return true;
    }
    return false;
  }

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
    for (const auto& f : frames) {
      if (col == 0 ? f[r].find(text) != std::string::npos
                   : f[r].compare(col - 1, text.size(), text) == 0)
        return true;
    }
    return false;
  }

  TestProgram p;
  std::vector<std::vector<std::string>> frames;  // rows 1..25 of every frame shown
};

}  // namespace adding_testing
