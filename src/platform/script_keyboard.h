#pragma once
// Test double of the keyboard. Keys typed ahead are there at once, even for a look without
// waiting; script keys are only handed to a wait. A wait that finds nothing moves the clock on
// by its timeout; a wait without end on an empty script ends the run with ScriptEnded. An
// answerer can take some waits over (a test that answers every error window the same way,
// wherever it comes in the script).

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fake_clock.h"
#include "platform/keyboard.h"

namespace platform {

struct ScriptEnded : std::runtime_error {
  ScriptEnded() : std::runtime_error("key script ran dry") {}
};

class ScriptKeyboard : public Keyboard {
 public:
  explicit ScriptKeyboard(FakeClock* clock = nullptr) : clock_(clock) {}
  std::string read_key(int timeout_ms) override;

  // Keys for the program's waits, in order.
  void add(const std::vector<std::string>& keys);
  // Each character of text as one key.
  void type(const std::string& text);
  // The bytes a UTF-8 terminal would send, made into keys as the real keyboard makes them
  // (platform/utf8_keys.h); a character still coming at the end gives no key.
  void type_utf8(std::string_view bytes);
  // Keys already waiting in the keyboard buffer.
  void type_ahead(const std::string& key) { ahead_.push_back(key); }
  // Throws away the script keys not read yet.
  void clear_script() { script_.clear(); }
  // Asked before every wait without end takes a script key: a key it gives is read instead.
  void set_answerer(std::function<std::string()> answerer) { answerer_ = std::move(answerer); }

  std::size_t pending() const { return ahead_.size() + script_.size(); }

 private:
  FakeClock* clock_;
  std::deque<std::string> ahead_;
  std::deque<std::string> script_;
  std::function<std::string()> answerer_;
};

}  // namespace platform
