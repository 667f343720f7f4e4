#include "screen/prompts.h"

#include "app/app.h"
#include "platform/keys.h"
#include "screen/centre.h"
#include "screen/keyboard_input.h"

namespace screen {
namespace {

const char kContinueOrCancel[] = "Press <Return> to continue, any other key to cancel: ";
const char kContinueOrEsc[] = "Press <Return> to continue, <Esc> to cancel: ";

struct PromptKind {
  int row;  // 0: at the cursor; -1: after a line end
  int col;  // column after a line end or at the row
  const char* text;
  bool role1;  // shown in role 1 (otherwise the current colour)
  int after;   // 0 nothing, 6 select role 6, 1 role 1 stays, -1 clear the screen
};

const PromptKind kKinds[] = {
    {-1, 1, kContinueOrCancel, true, 6},
    {0, 0, kContinueOrEsc, true, 1},
    {0, 0, "Press <Return> to continue: ", false, 0},
    {23, 21, kContinueOrEsc, true, 1},
    {25, 21, kContinueOrEsc, true, -1},
    {14, 27, "Press any key to continue: ", true, 6},
    {-1, 3, kContinueOrCancel, true, 6},
};

void fresh_field(App& app, LineInput& in) {
  Screen& s = app.screen;
  in.start_col = s.cursor_col;
  show_cursor(s, false);
  print(s, std::string(in.max_length, app.input.fill));
  locate(s, in.row, in.start_col);
  show_cursor(s, true);
  in.text.clear();
}

}  // namespace

std::string press_key_prompt(App& app, int kind) {
  Screen& s = app.screen;
  if (kind < 1 || kind > 7) {
    show_cursor(s, false);
    return {};
  }
  const PromptKind& k = kKinds[kind - 1];
  show_cursor(s, true);
  if (k.role1) set_colour_role(s, 1);
  if (k.row == -1) {
    print_line(s);
    locate(s, s.cursor_row, k.col);
  } else if (k.row > 0) {
    locate(s, k.row, k.col);
  }
  print(s, k.text);
  std::string key = read_key(app);
  show_cursor(s, false);
  if (k.after == 6) set_colour_role(s, 6);
  if (k.after == -1) clear_screen(s);
  return key;
}

char yes_no(App& app, const std::string& question) {
  Screen& s = app.screen;
  print(s, question + "? (Y/N): ");
  show_cursor(s, true);
  for (;;) {
    std::string key = read_key(app);
    if (key == "Y" || key == "N") {
      print(s, key);
      return key[0];
    }
    beep(app);
  }
}

void line_input(App& app, LineInput& in) {
  Screen& s = app.screen;
  if (in.start_mode != 2) fresh_field(app, in);
  for (;;) {
    app.input.line_input = true;
    std::string key = read_key(app);
    app.input.line_input = false;
    if (key == keys::kCtrlC) {
      in.ending_key = key;
      return;
    }
    if (keys::is_extended(key) || key == "\"") continue;
    unsigned char c = static_cast<unsigned char>(key[0]);
    if (key == keys::kEsc || key == keys::kReturn) {
      int blanks = in.max_length - static_cast<int>(in.text.size()) + 1;
      locate(s, in.row, in.start_col);
      print(s, in.text);
      print_blanks(s, blanks);
      in.ending_key = key;
      return;
    }
    if ((c < 32 && key != keys::kBackspace) || c > 126) {
      beep(app);
      continue;
    }
    if (in.upper && c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
    if (key == keys::kBackspace) {
      if (in.text.size() <= 1) {
        locate(s, s.cursor_row, in.start_col);
        fresh_field(app, in);
      } else {
        in.text.pop_back();
        int col = in.start_col + static_cast<int>(in.text.size());
        locate(s, in.row, col);
        print(s, std::string(1, app.input.fill));
        locate(s, in.row, col);
      }
      continue;
    }
    if (static_cast<int>(in.text.size()) >= in.max_length) continue;
    print(s, std::string(1, static_cast<char>(c)));
    in.text += static_cast<char>(c);
  }
}

void editing_help_line(App& app, int kind) {
  Screen& s = app.screen;
  const char* t = kind == 1   ? "<ESC> when done, <Ctrl>C to cancel"
                  : kind == 2 ? "Press <Ctrl>C to cancel"
                              : "";
  centre_on_screen(s, t, 24, set_colour_role(s, 1));
  set_colour_role(s, 6);
}

void clear_rows(App& app, int n) {
  Screen& s = app.screen;
  std::uint8_t attr = set_colour_role(s, 6);
  for (int r = s.cursor_row; r < s.cursor_row + n && r <= kRows; ++r)
    coloured_write(s, std::string(r == 24 ? 79 : 80, ' '), 0, r, 1, attr);
}

void clear_prompt_rows(App& app) {
  locate(app.screen, 24, 1);
  clear_rows(app, 2);
}

}  // namespace screen
