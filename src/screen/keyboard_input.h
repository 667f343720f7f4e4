#pragma once
// Every key the program reads passes through here.

#include <string>

struct App;

namespace screen {

// Shows the screen and waits for a key. F10 is swallowed; a single letter comes in upper case
// except while the line input reads.
std::string read_key(App& app);
// Throws away keys typed ahead.
void discard_typed_keys(App& app);
// Shows the screen without waiting (during long work).
void present(App& app);
void beep(App& app);

}  // namespace screen
