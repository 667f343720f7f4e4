#pragma once
// The numbered-line editor that every form shares: a first pass walks the form's lines, then
// the user picks lines to change by their numbers until Esc. The form brings its own rules for
// its lines (the entry form, the printer setup, the star search and free-form criteria).

#include <functional>
#include <string>

#include "screen/console.h"
#include "screen/prompts.h"

namespace screen {

enum class EditorStart {
  kWalkAllLines = 1,     // every line from the first, then the line-number question
  kLineNumbersOnly = 2,  // straight to the line-number question
  kWalkFromLine2 = 3,    // the first pass leaves line 1 out
};

// A form's lines as the editor sees them.
struct FormLines {
  // Edits the line and returns the key that ended it; Ctrl-C cancels the whole edit.
  std::function<std::string(int line)> edit;
  // The help line shown after a line of the first pass (kDoneOrCancel when not given).
  std::function<EditingHelp(int line)> help_after;
};

// Edits lines first_line..last_line of the form; returns the ending key, Ctrl-C when the user
// cancelled.
std::string numbered_line_editor(Console& c, EditorStart start, int first_line, int last_line,
                                 const FormLines& lines);

}  // namespace screen
