/*
 * Reads keys for the screens, showing the screen memory again before each wait so that the user
 * sees what was last drawn.
 */
#include "screen/keyboard_input.h"

#include "platform/keys.h"
#include "screen/console.h"

namespace screen {

void present(Console& c) {
  c.terminal.show(c.screen.frame());
}

void beep(Console& c) {
  c.terminal.beep();
}

std::string read_key(Console& c) {
  for (;;) {
    present(c);
    std::string key = c.keyboard.read_key(-1);
    if (key.empty()) continue;
    if (keys::is_extended(key) && keys::scan_code(key) == 68) continue;  // F10
    if (!c.input.line_input && key.size() == 1 && key[0] >= 'a' && key[0] <= 'z')
      key[0] = static_cast<char>(key[0] - 'a' + 'A');
    return key;
  }
}

void discard_typed_keys(Console& c) {
  // A read with 0 comes back empty once nothing is queued, which ends the loop.
  while (!c.keyboard.read_key(0).empty()) {
  }
}

}  // namespace screen
