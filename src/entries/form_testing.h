#pragma once
// Helpers for the tests of the entry form: key scripts written as text and one line edit run
// on a fresh program.

#include <string>
#include <vector>

#include "app/test_program.h"
#include "entries/line_editor.h"

namespace entries_testing {

inline const std::string R = "\r";    // Return
inline const std::string E = "\x1b";  // Esc
inline const std::string C = "\x03";  // Ctrl-C
inline const std::string B = "\b";    // Backspace

// Every character of the text is one key.
inline std::vector<std::string> keys_of(const std::string& typed) {
  std::vector<std::string> k;
  for (char c : typed) k.emplace_back(1, c);
  return k;
}

// A program on the entry form's mode letter, ready for line edits.
struct Form {
  explicit Form(const std::string& mode) { t.app.shell.mode_letter = mode; }

  // Edits one line with the typed keys; the keys must all be used.
  std::string edit(int line, const std::string& typed) {
    t.keys(keys_of(typed));
    std::string key = entries::line_edit(t.app, line, "");
    left = t.keyboard.pending();
    return key;
  }
  const std::string& field(int f) const { return t.app.buffer[1].field[f]; }
  int beeps() const { return t.terminal.beeps; }

  TestProgram t;
  std::size_t left = 0;
};

}  // namespace entries_testing
