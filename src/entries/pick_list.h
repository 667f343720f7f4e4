#pragma once
// Choosing one item of a value list (Category, Awards, Rated) with a single key.

#include <string>
#include <string_view>

namespace entries {

struct Program;

struct Choice {
  int item = 0;          // 1.. the item chosen, 0 none
  std::string key;       // the key that ended the choice
  bool changed = false;  // an item was chosen, or what was shown emptied
};

// Shows the choices of field 4, 7 or 8 under the form, blanks `blank` places at (row, col),
// writes `shown` there (what a changed entry holds) and reads keys until a valid choice,
// Return, Esc or Ctrl-C; Backspace or Delete empties what is shown. A choice writes the item's
// name at (row, col). The rows of the choices and the prompt rows are cleared afterwards.
Choice pick_list(Program& app, int field, int row, int col, int blank, std::string_view shown = {});

}  // namespace entries
