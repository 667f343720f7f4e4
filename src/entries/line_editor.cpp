/*
 * Runs a form in two phases: a walk through its lines in order, then a question for line numbers
 * that repeats until the user is done. Both phases send a line to line_edit, which picks the
 * editor by form kind, and both decide what follows from the ending key it returns. Ctrl-C leaves
 * at once from either phase.
 */
#include "entries/line_editor.h"

#include "app/app.h"
#include "entries/field_input.h"
#include "entries/field_rules.h"
#include "platform/keys.h"
#include "print/setup_line.h"
#include "screen/keyboard_input.h"
#include "screen/prompts.h"
#include "text/text.h"

namespace entries {
namespace {

// Reads the number of a line to change; returns the line input with the answer.
screen::LineInput ask_line_number(App& app) {
  screen::Screen& s = app.screen;
  screen::clear_prompt_rows(app);
  screen::set_colour_role(s, screen::Role::kPrompt);
  screen::locate(s, 24, 20);
  screen::print(s, "Enter the number of the line to change,");
  screen::locate(s, 25, 20);
  screen::print(s, "<Esc> when OK, or <Ctrl>C to cancel: ");
  screen::LineInput in;
  in.row = 25;
  in.max_length = 2;
  screen::line_input(app, in);
  return in;
}

}  // namespace

std::string line_edit(App& app, int line, const std::string& form_kind) {
  if (form_kind.empty()) return entry_line_edit(app, line);
  if (form_kind == "PSETUP") return print::setup_line_edit(app, line);
  // The star search and free-form criteria lines bring their own rules.
  return keys::kEsc;
}

std::string numbered_line_editor(App& app, int start_kind, int first_line, int last_line,
                                 const std::string& form_kind) {
  if (start_kind != 2) {
    for (int line = start_kind == 3 ? 2 : first_line; line <= last_line; ++line) {
      screen::set_colour_role(app.screen, screen::Role::kValue);
      std::string key = line_edit(app, line, form_kind);
      if (key == keys::kCtrlC) return key;
      // Esc ends only the walk; the line-number question still follows.
      if (key == keys::kEsc) break;
      screen::editing_help_line(app, app.shell.mode_letter == "A" && line == 1 ? 2 : 1);
    }
  }
  for (;;) {
    screen::LineInput answer = ask_line_number(app);
    // An empty answer ends the editor, and the caller gets the key that ended it, so it can tell
    // done from cancelled.
    if (answer.ending_key == keys::kCtrlC || answer.text.empty()) {
      screen::clear_prompt_rows(app);
      return answer.ending_key;
    }
    int line = static_cast<int>(text::value(answer.text));
    if (line < first_line || line > last_line) {
      screen::beep(app);
      continue;
    }
    screen::clear_prompt_rows(app);
    screen::set_colour_role(app.screen, screen::Role::kValue);
    std::string key = line_edit(app, line, form_kind);
    screen::set_colour_role(app.screen, screen::Role::kOrdinary);
    // Other ending keys, Esc among them, lead back to the question.
    if (key == keys::kCtrlC) return key;
  }
}

}  // namespace entries
