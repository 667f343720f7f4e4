#pragma once
// Every key the program reads passes through here.

#include <string>

#include "screen/console.h"

namespace screen {

// Shows the screen and waits for a key. F10 is swallowed; a single letter comes in upper case
// except while the line input reads.
std::string read_key(Console& c);
// Throws away keys typed ahead.
void discard_typed_keys(Console& c);
// Shows the screen without waiting (during long work).
void present(Console& c);
void beep(Console& c);

}  // namespace screen
