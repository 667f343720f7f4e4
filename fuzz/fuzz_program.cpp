#include "fuzz_program.h"

#include <cstdio>
#include <cstdlib>

#include "platform/keys.h"

namespace fuzz {

std::string EscKeyboard::read_key(int timeout_ms) {
  // A look without waiting finds nothing typed: searches and scans go on to their end.
  if (timeout_ms == 0) return {};
  expect(++waits_ <= kMostWaits, "the program waits for keys without end");
  if (typed_.empty()) return keys::kEsc;
  std::string key = std::move(typed_.front());
  typed_.pop_front();
  return key;
}

FuzzProgram::FuzzProgram() : app(Devices{terminal, keyboard, clock, files, printer}) {}

void expect(bool holds, const char* promise) {
  if (holds) return;
  std::fprintf(stderr, "broken promise: %s\n", promise);
  std::abort();
}

}  // namespace fuzz
