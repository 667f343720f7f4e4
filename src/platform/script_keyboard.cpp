/*
 * Serves key reads from two queues: keys typed ahead go out before the timeout is looked at,
 * script keys only to a wait without end.
 */
#include "platform/script_keyboard.h"

#include "platform/utf8_keys.h"

namespace platform {

std::string ScriptKeyboard::read_key(int timeout_ms) {
  if (!ahead_.empty()) {
    std::string k = ahead_.front();
    ahead_.pop_front();
    return k;
  }
  if (timeout_ms == 0) return {};
  if (timeout_ms > 0) {
    if (clock_) clock_->advance(timeout_ms);
    return {};
  }
  // An empty answer falls through to the script, so the answerer can decline a wait without using
  // up a key.
  if (answerer_) {
    std::string answer = answerer_();
    if (!answer.empty()) return answer;
  }
  if (script_.empty()) throw ScriptEnded();
  std::string k = script_.front();
  script_.pop_front();
  return k;
}

void ScriptKeyboard::add(const std::vector<std::string>& keys) {
  for (const auto& k : keys) script_.push_back(k);
}

void ScriptKeyboard::type(const std::string& text) {
  for (char c : text) script_.push_back(std::string(1, c));
}

void ScriptKeyboard::type_utf8(std::string_view bytes) {
  // The decoder lives for one call, so a character split over two calls is not joined.
  Utf8Keys decoder;
  for (char b : bytes) {
    Utf8Keys::Taken t = decoder.take(static_cast<unsigned char>(b));
    for (int k = 0; k < t.count; ++k) script_.push_back(t.key[static_cast<std::size_t>(k)]);
  }
}

}  // namespace platform
