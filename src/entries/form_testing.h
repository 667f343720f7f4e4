#pragma once
// Helpers for the tests of the entry form: key scripts written as text and one line edit run
// on a fresh program.

#include <string>
#include <vector>

#include "entries/line_rules.h"
#include "entries/program.h"
#include "platform/keys.h"
#include "store/test_program.h"

namespace entries_testing {

// Short names of the keys, for scripts written as text.
inline const std::string& R = keys::kReturn;
inline const std::string& E = keys::kEsc;
inline const std::string& C = keys::kCtrlC;
inline const std::string& B = keys::kBackspace;

// Every character of the text is one key.
inline std::vector<std::string> keys_of(const std::string& typed) {
  std::vector<std::string> k;
  for (char c : typed) k.emplace_back(1, c);
  return k;
}

// A program on the entry form in a mode, ready for line edits into an entry of its own.
struct Form {
  explicit Form(entries::FormMode mode) : mode(mode) {}

  // What the lines are typed into.
  entries::FormEdit edited() { return {mode, entry, &ranges}; }
  // Edits one line with the typed keys; the keys must all be used.
  std::string edit(int line, const std::string& typed) {
    t.keys(keys_of(typed));
    std::string key = entries::entry_line_edit(t.app, edited(), line);
    left = t.keyboard.pending();
    return key;
  }
  const std::string& field(int f) const { return entry.field[f]; }
  int beeps() const { return t.terminal.beeps; }

  entries::FormMode mode;
  store::RecordBuffer entry;
  entries::CriteriaRanges ranges;
  TestProgramOf<entries::Program> t;
  std::size_t left = 0;
};

}  // namespace entries_testing
