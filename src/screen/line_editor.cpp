/*
 * Runs an edit of a form in two stages over the same callbacks: an optional walk through the lines
 * in order, then a loop that asks for a line number and edits that line. Ctrl-C in either stage
 * ends the whole call, while Esc in the walk only leads on to the question. The loop also ends
 * when the question is answered with no text.
 */
#include "screen/line_editor.h"

#include "platform/keys.h"
#include "screen/keyboard_input.h"
#include "text/text.h"

namespace screen {
namespace {

// Reads the number of a line to change; returns the line input with the answer.
LineInput ask_line_number(Console& c) {
  Screen& s = c.screen;
  clear_prompt_rows(c);
  set_colour_role(s, Role::kPrompt);
  locate(s, 24, 20);
  print(s, "Enter the number of the line to change,");
  locate(s, 25, 20);
  print(s, "<Esc> when OK, or <Ctrl>C to cancel: ");
  // start_col is not set here: line_input takes it from the cursor, which print has left behind
  // the question.
  LineInput in;
  in.row = 25;
  in.max_length = 2;
  line_input(c, in);
  return in;
}

EditingHelp help_after(const FormLines& lines, int line) {
  return lines.help_after ? lines.help_after(line) : EditingHelp::kDoneOrCancel;
}

}  // namespace

std::string numbered_line_editor(Console& c, EditorStart start, int first_line, int last_line,
                                 const FormLines& lines) {
  if (start != EditorStart::kLineNumbersOnly) {
    int from = start == EditorStart::kWalkFromLine2 ? 2 : first_line;
    for (int line = from; line <= last_line; ++line) {
      set_colour_role(c.screen, Role::kValue);
      std::string key = lines.edit(line);
      if (key == keys::kCtrlC) return key;
      if (key == keys::kEsc) break;
      editing_help_line(c, help_after(lines, line));
    }
  }
  for (;;) {
    LineInput answer = ask_line_number(c);
    // With no text typed, the key returned is the one that ended the input.
    if (answer.ending_key == keys::kCtrlC || answer.text.empty()) {
      clear_prompt_rows(c);
      return answer.ending_key;
    }
    int line = static_cast<int>(text::value(answer.text));
    if (line < first_line || line > last_line) {
      beep(c);
      continue;
    }
    clear_prompt_rows(c);
    set_colour_role(c.screen, Role::kValue);
    std::string key = lines.edit(line);
    set_colour_role(c.screen, Role::kOrdinary);
    if (key == keys::kCtrlC) return key;
  }
}

}  // namespace screen
