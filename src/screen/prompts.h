#pragma once
// Prompts and input at the cursor: press-a-key prompts, the yes/no question, the line input in a
// field of fill characters, the editing help line and the clearing of whole rows.

#include <string>

#include "screen/console.h"

namespace screen {

// Shows prompt 1..7 and returns the key that answered it.
std::string press_key_prompt(Console& c, int kind);

// Writes question + "? (Y/N): " and returns 'Y' or 'N'; other keys beep.
char yes_no(Console& c, const std::string& question);

struct LineInput {
  int row = 1;
  int start_col = 1;  // the field's first column (set by a fresh start)
  int max_length = 1;
  bool upper = false;  // letters become capitals
  std::string text;
  std::string ending_key;
  int start_mode = 1;  // 2 continues editing text, anything else starts empty
  // The characters of code page 437 above 127 are taken too (the texts of entries, criteria and
  // the printer setup); otherwise they beep, as in names of files and folders.
  bool all_characters = false;
};

// Edits one field; see LineInput. Ends with Return, Esc or Ctrl-C. Left, Right, Home and End
// move the cursor inside the text, Delete takes the character under it and Backspace the one
// before it; a character typed goes in at the cursor.
void line_input(Console& c, LineInput& in);

// Shows in.text at (in.row, in.start_col) in a field of fill characters, the cursor behind it,
// and edits it from there (start mode 2): an edit that starts from what is there.
void line_input_on_text(Console& c, LineInput& in);

// The editing help lines of row 24.
enum class EditingHelp {
  kDoneOrCancel = 1,  // "<ESC> when done, <Ctrl>C to cancel"
  kCancelOnly = 2,    // "Press <Ctrl>C to cancel"
};
void editing_help_line(Console& c, EditingHelp kind);

// Blanks n rows from the cursor's row (row 24 up to column 79 only); the cursor stays.
void clear_rows(Console& c, int n);
// The same from row `row` on, wherever the cursor is.
void clear_rows_at(Console& c, int row, int n);
// Puts the cursor at row 24, column 1 and blanks the two prompt rows.
void clear_prompt_rows(Console& c);

}  // namespace screen
