/*
 * Asks for a key or a line of text at the cursor and blanks the rows used for it. The key prompts
 * run from a table and hand the key back to the caller, who decides what it means. The line input
 * holds the text in LineInput and the cursor's index beside it; an edit changes the text first,
 * then repaints the field from the changed place. Colour and cursor belong to the shared Screen,
 * so what one call sets is what the next finds.
 */
#include "screen/prompts.h"

#include <algorithm>

#include "platform/keys.h"
#include "screen/centre.h"
#include "screen/console.h"
#include "screen/keyboard_input.h"
#include "text/text.h"

namespace screen {
namespace {

const char kContinueOrCancel[] = "Press <Return> to continue, any other key to cancel: ";
const char kContinueOrEsc[] = "Press <Return> to continue, <Esc> to cancel: ";

// What follows the key that answers a prompt.
enum class After { kNothing, kOrdinaryRole, kPromptRoleStays, kClearScreen };

struct PromptKind {
  int row;  // 0: at the cursor; -1: after a line end
  int col;  // column after a line end or at the row
  const char* text;
  bool in_prompt_role;  // otherwise in the current colour
  After after;
};

// Kind n is entry n - 1, so the order is fixed by the numbers callers pass; an added kind also
// needs the limit 7 in press_key_prompt raised.
const PromptKind kKinds[] = {
    {-1, 1, kContinueOrCancel, true, After::kOrdinaryRole},
    {0, 0, kContinueOrEsc, true, After::kPromptRoleStays},
    {0, 0, "Press <Return> to continue: ", false, After::kNothing},
    {23, 21, kContinueOrEsc, true, After::kPromptRoleStays},
    {25, 21, kContinueOrEsc, true, After::kClearScreen},
    {14, 27, "Press any key to continue: ", true, After::kOrdinaryRole},
    {-1, 3, kContinueOrCancel, true, After::kOrdinaryRole},
};

// Starts the field at the cursor's column, so the cursor must already stand on row in.row; a
// start_col given by the caller is overwritten.
void fresh_field(Console& c, LineInput& in) {
  Screen& s = c.screen;
  in.start_col = s.cursor_col;
  show_cursor(s, false);
  print(s, std::string(in.max_length, c.input.fill));
  locate(s, in.row, in.start_col);
  show_cursor(s, true);
  in.text.clear();
}

// The text from `from` on written again, fill characters where it got shorter, and the cursor
// put at its place in the text.
void rewrite_from(Console& c, const LineInput& in, std::size_t from, std::size_t old_size,
                  std::size_t at) {
  Screen& s = c.screen;
  locate(s, in.row, in.start_col + static_cast<int>(from));
  print(s, in.text.substr(from));
  if (old_size > in.text.size()) print(s, std::string(old_size - in.text.size(), c.input.fill));
  locate(s, in.row, in.start_col + static_cast<int>(at));
}

// Left, Right, Home, End and Delete inside the text; any other extended key does nothing.
void move_or_delete(Console& c, LineInput& in, const std::string& key, std::size_t& at) {
  const std::size_t size = in.text.size();
  if (key == keys::kDel) {
    if (at == size) return;
    in.text.erase(at, 1);
    rewrite_from(c, in, at, size, at);
    return;
  }
  if (key == keys::kLeft && at > 0) --at;
  if (key == keys::kRight && at < size) ++at;
  if (key == keys::kHome) at = 0;
  if (key == keys::kEnd) at = size;
  locate(c.screen, in.row, in.start_col + static_cast<int>(at));
}

// Code 127 is refused in both modes; codes from 128 up pass only with all_characters.
bool typeable(const LineInput& in, unsigned char ch) {
  if (ch >= 32 && ch <= 126) return true;
  return ch >= 128 && in.all_characters;
}

}  // namespace

std::string press_key_prompt(Console& c, int kind) {
  Screen& s = c.screen;
  if (kind < 1 || kind > 7) {
    show_cursor(s, false);
    return {};
  }
  const PromptKind& k = kKinds[kind - 1];
  show_cursor(s, true);
  if (k.in_prompt_role) set_colour_role(s, Role::kPrompt);
  if (k.row == -1) {
    // The line end moves the cursor, so its row is read afterwards: from (10, 5) kind 1 lands on
    // (11, 1).
    print_line(s);
    locate(s, s.cursor_row, k.col);
  } else if (k.row > 0) {
    locate(s, k.row, k.col);
  }
  print(s, k.text);
  std::string key = read_key(c);
  show_cursor(s, false);
  if (k.after == After::kOrdinaryRole) set_colour_role(s, Role::kOrdinary);
  if (k.after == After::kClearScreen) clear_screen(s);
  return key;
}

char yes_no(Console& c, const std::string& question) {
  Screen& s = c.screen;
  print(s, question + "? (Y/N): ");
  show_cursor(s, true);
  for (;;) {
    std::string key = read_key(c);
    // Outside line input read_key gives letters as capitals, so a typed y arrives here as Y.
    if (key == "Y" || key == "N") {
      print(s, key);
      return key[0];
    }
    beep(c);
  }
}

void line_input(Console& c, LineInput& in) {
  Screen& s = c.screen;
  if (in.start_mode != 2) fresh_field(c, in);
  std::size_t at = in.text.size();  // where the cursor stands in the text
  for (;;) {
    // Raised only around the read: with it letters keep the case typed, while the key prompts
    // count on capitals.
    c.input.line_input = true;
    std::string key = read_key(c);
    c.input.line_input = false;
    if (key == keys::kCtrlC) {
      in.ending_key = key;
      return;
    }
    if (key == keys::kForeignCharacter) {
      beep(c);
      continue;
    }
    if (keys::is_extended(key)) {
      move_or_delete(c, in, key, at);
      continue;
    }
    if (key == "\"") continue;
    unsigned char ch = static_cast<unsigned char>(key[0]);
    if (key == keys::kEsc || key == keys::kReturn) {
      // One blank more than the free places, for the cell behind the field: AB in a field of 4
      // gets 3.
      int blanks = in.max_length - static_cast<int>(in.text.size()) + 1;
      locate(s, in.row, in.start_col);
      print(s, in.text);
      print_blanks(s, blanks);
      in.ending_key = key;
      return;
    }
    if (key == keys::kBackspace) {
      // Nothing stands before the cursor, but the text behind it must stay.
      if (at == 0 && !in.text.empty()) continue;
      if (in.text.size() <= 1) {
        // fresh_field takes start_col from the cursor, so the cursor has to be back at the field's
        // start first.
        locate(s, s.cursor_row, in.start_col);
        fresh_field(c, in);
        at = 0;
      } else {
        in.text.erase(--at, 1);
        rewrite_from(c, in, at, in.text.size() + 1, at);
      }
      continue;
    }
    if (!typeable(in, ch)) {
      beep(c);
      continue;
    }
    if (in.upper) ch = static_cast<unsigned char>(text::key_letter(static_cast<char>(ch)));
    // Tested after typeable, so a full field drops a good character silently but still beeps at a
    // bad one.
    if (static_cast<int>(in.text.size()) >= in.max_length) continue;
    in.text.insert(at, 1, static_cast<char>(ch));
    ++at;
    rewrite_from(c, in, at - 1, in.text.size(), at);
  }
}

void line_input_on_text(Console& c, LineInput& in) {
  Screen& s = c.screen;
  locate(s, in.row, in.start_col);
  print(s, in.text);
  // The min keeps the count from going negative when the text is longer than the field.
  print(s, std::string(in.max_length - std::min<int>(in.max_length, in.text.size()), c.input.fill));
  locate(s, in.row, in.start_col + static_cast<int>(in.text.size()));
  show_cursor(s, true);
  in.start_mode = 2;
  line_input(c, in);
}

void editing_help_line(Console& c, EditingHelp kind) {
  Screen& s = c.screen;
  const char* t = kind == EditingHelp::kDoneOrCancel ? "<ESC> when done, <Ctrl>C to cancel"
                  : kind == EditingHelp::kCancelOnly ? "Press <Ctrl>C to cancel"
                                                     : "";
  clear_rows_at(c, 24, 1);  // a shorter help line leaves nothing of a longer one
  centre_on_screen(s, t, 24, set_colour_role(s, Role::kPrompt));
  set_colour_role(s, Role::kOrdinary);
}

void clear_rows(Console& c, int n) {
  Screen& s = c.screen;
  std::uint8_t attr = set_colour_role(s, Role::kOrdinary);
  // Rows past 25 are dropped: n = 5 from row 24 blanks only 24 and 25.
  for (int r = s.cursor_row; r < s.cursor_row + n && r <= kRows; ++r)
    coloured_write(s, std::string(r == 24 ? 79 : 80, ' '), 0, r, 1, attr);
}

void clear_rows_at(Console& c, int row, int n) {
  Screen& s = c.screen;
  const int cursor_row = s.cursor_row, cursor_col = s.cursor_col;
  locate(s, row, 1);
  clear_rows(c, n);
  locate(s, cursor_row, cursor_col);
}

void clear_prompt_rows(Console& c) {
  locate(c.screen, 24, 1);
  clear_rows(c, 2);
}

}  // namespace screen
