#pragma once
// The real display and keyboard: one ncursesw session on the user's terminal. The screen memory
// is drawn at the top left of the terminal; a terminal smaller than 80x25 shows a request to
// enlarge it instead. Keys arrive as the program's key texts.
//
// The terminal is put back on every way out: the destructor or finish(), exit(), SIGTERM,
// SIGHUP and SIGINT (the next key wait throws Terminated) and, as far as it can be done, a crash.

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "platform/keyboard.h"
#include "platform/stop_signals.h"
#include "platform/terminal.h"
#include "platform/utf8_keys.h"

namespace platform {

class CursesConsole : public Terminal, public Keyboard {
 public:
  // Throws std::runtime_error when the terminal cannot be used (no tty, unknown TERM).
  CursesConsole();
  ~CursesConsole() override;
  CursesConsole(const CursesConsole&) = delete;
  CursesConsole& operator=(const CursesConsole&) = delete;

  void show(const Frame& frame) override;
  void beep() override;
  bool monochrome() const override { return monochrome_; }
  std::string read_key(int timeout_ms) override;

  // Leaves full-screen mode and writes the rows of the last frame from row 1 down to its cursor
  // row as plain text, so that the program's last words stay on the user's terminal.
  void finish(const Frame& last);

 private:
  void draw();
  void draw_too_small();
  // Queues the keys of one code read from the terminal.
  void decode(int code);

  StopSignals stop_signals_;  // SIGTERM, SIGHUP, SIGINT: the next key wait throws Terminated
  bool monochrome_ = true;
  bool sixteen_colours_ = false;
  bool ended_ = false;
  std::array<std::uint8_t, 4000> cells_{};  // page 0 as last shown, kept for redraws
  int cursor_row_ = 1;
  int cursor_col_ = 1;
  bool cursor_visible_ = false;
  bool have_frame_ = false;
  int failed_waits_ = 0;             // key waits in a row that ended at once without a key
  Utf8Keys utf8_;                    // the terminal's bytes above 127, made into characters
  std::deque<std::string> decoded_;  // keys decoded and not handed out yet
};

// Key text of a curses key code (function_key: the code came as a KEY_ value) or of a byte
// below 128, or an empty text for a key the program has no use for. The bytes above 127 are
// characters in UTF-8: platform/utf8_keys.h.
std::string key_text_for_curses(int code, bool function_key);
// The curses colour number of a DOS colour 0..7 (DOS 1 is blue, curses 1 is red).
int curses_colour(int dos_colour);
// Lines of plain text for the rows 1..last_row of a frame, trailing blanks cut.
std::string frame_text(const std::uint8_t* cells, int last_row);

}  // namespace platform
