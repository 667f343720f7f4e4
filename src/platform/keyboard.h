#pragma once
// Keys as the program knows them: one character, or a zero byte followed by the scan code of an
// extended key (arrows, PgUp, F1..F10 ...).

#include <stdexcept>
#include <string>

namespace platform {

// Thrown by a key wait when the program is told to stop (SIGTERM, SIGHUP, SIGINT).
struct Terminated : std::runtime_error {
  explicit Terminated(int sig) : std::runtime_error("terminated"), signal(sig) {}
  int signal;
};

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // Waits up to timeout_ms for a key (0: only looks, below 0: waits as long as it takes) and
  // returns its key text, or an empty text when none came. Waiting costs no CPU.
  virtual std::string read_key(int timeout_ms) = 0;
};

}  // namespace platform
