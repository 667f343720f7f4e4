#pragma once
// Test support for everything that draws: the console's devices as test doubles, what a screen
// or a shown frame holds read back as UTF-8 text, colour roles by their numbers, and goldens of
// whole screens.
//
// A golden is a text file beside the tests, src/<area>/goldens/<name>.txt: the 25 rows as they
// look, the attribute of every cell as a letter with a legend, and the cursor. A test compares a
// screen with it; with ZORNIX_UPDATE_GOLDENS=1 in the environment the test writes it anew.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/fake_clock.h"
#include "platform/fake_terminal.h"
#include "platform/script_keyboard.h"
#include "platform/terminal.h"
#include "screen/console.h"
#include "screen/screen.h"

namespace screen_testing {

// The attribute byte of colour role 1..15, on a colour display unless told otherwise: tests
// speak of roles by the numbers the screens are described with.
std::uint8_t role(int number, char colour_flag = 'Y');

// Columns from..to of row r (1..25) of a frame as UTF-8, trailing blanks kept.
std::string text(const platform::Frame& frame, int r, int from, int to);
// Every row joined by line ends, for failure messages.
std::string dump(const platform::Frame& frame);

// True when one of the frames had the text on row r (at column col, or anywhere for 0).
bool shown_in(const std::vector<platform::ShownFrame>& frames, int r, const std::string& text,
              int col = 0);

// The whole frame in the golden form.
std::string golden_text(const platform::Frame& frame);
// Compares the frame with golden "<area>/<name>" (src/<area>/goldens/<name>.txt), or writes
// the golden when ZORNIX_UPDATE_GOLDENS=1.
void expect_golden(const platform::Frame& frame, const std::string& golden);

// The console's devices as test doubles, with what the screen shows read back. The clock moves
// on by itself while the program polls it; keys come from a script.
class ConsoleDoubles {
 public:
  explicit ConsoleDoubles(bool monochrome) : terminal(monochrome) {}
  virtual ~ConsoleDoubles() = default;

  // Row r (1..25) of page 0 as UTF-8, trailing blanks kept.
  std::string row(int r) const { return text(r, 1, 80); }
  // Columns from..to of row r as UTF-8.
  std::string text(int r, int from, int to) const {
    return screen_testing::text(shown().frame(), r, from, to);
  }
  std::uint8_t attr(int r, int c) const { return shown().attr_at(r, c); }
  // Row r of the frame the terminal showed last: a window as the user saw it, taken away since.
  std::string shown_row(int r) const {
    return screen_testing::text(terminal.last.frame(), r, 1, 80);
  }
  std::string dump() const { return screen_testing::dump(shown().frame()); }
  void expect_golden(const std::string& golden) const {
    screen_testing::expect_golden(shown().frame(), golden);
  }

  void keys(const std::vector<std::string>& k) { keyboard.add(k); }
  void type(const std::string& t) { keyboard.type(t); }

  platform::FakeTerminal terminal;
  platform::FakeClock clock;
  platform::ScriptKeyboard keyboard{&clock};

 protected:
  virtual const screen::Screen& shown() const = 0;
};

// A console on the doubles, for the tests of the screen floor.
class TestConsole : public ConsoleDoubles {
 public:
  explicit TestConsole(bool monochrome = false) : ConsoleDoubles(monochrome) {}

  screen::Console console{terminal, keyboard, clock};

 protected:
  const screen::Screen& shown() const override { return console.screen; }
};

}  // namespace screen_testing
