#pragma once
// What every screen works on: the screen memory, what the key reader and the line input share,
// the working date the headings show, and the three devices a screen needs. Every floor's
// Program is such a console with the rest of that floor's state around it, so a screen is
// given the Program and sees only this part of it.

#include <string>

#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/terminal.h"
#include "screen/input_state.h"
#include "screen/screen.h"

namespace screen {

struct Console {
  Console(platform::Terminal& terminal, platform::Keyboard& keyboard, platform::Clock& clock)
      : terminal(terminal), keyboard(keyboard), clock(clock) {}

  platform::Terminal& terminal;
  platform::Keyboard& keyboard;
  platform::Clock& clock;
  Screen screen;
  InputState input;
  // "mm-dd-yyyy" once a heading has shown it; a Last Seen date typed on the form replaces it.
  std::string working_date;
};

}  // namespace screen
