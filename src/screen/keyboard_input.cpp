#include "screen/keyboard_input.h"

#include "app/app.h"
#include "platform/keys.h"

namespace screen {

void present(App& app) {
  app.io.terminal.show(app.screen.frame());
}

void beep(App& app) {
  app.io.terminal.beep();
}

std::string read_key(App& app) {
  for (;;) {
    present(app);
    std::string key = app.io.keyboard.read_key(-1);
    if (key.empty()) continue;
    if (keys::is_extended(key) && keys::scan_code(key) == 68) continue;  // F10
    if (!app.input.line_input && key.size() == 1 && key[0] >= 'a' && key[0] <= 'z')
      key[0] = static_cast<char>(key[0] - 'a' + 'A');
    return key;
  }
}

void discard_typed_keys(App& app) {
  while (!app.io.keyboard.read_key(0).empty()) {
  }
}

}  // namespace screen
