/*
 * Stands in for the screen and keyboard of a command: show keeps the latest frame, and a key wait
 * tells the first line of that copy, so the text told is that of the last frame shown.
 */
#include "shell/command_program.h"

#include <algorithm>
#include <stdexcept>

#include "platform/curses_console.h"
#include "platform/keys.h"

namespace shell {

void UnattendedConsole::show(const platform::Frame& frame) {
  std::copy(frame.cells, frame.cells + cells_.size(), cells_.begin());
}

std::string UnattendedConsole::read_key(int timeout_ms) {
  if (timeout_ms == 0) return {};
  // The 1000th wait is still answered; the next one throws, which import_command catches and
  // reports as a stopped import.
  if (++waits_ > kMostWaits) throw std::runtime_error("the command waits for answers without end");
  std::string line = platform::frame_text(cells_.data(), 1);
  if (!line.empty() && line.back() == '\n') line.pop_back();
  err_ << line << "\n";
  return keys::kEsc;
}

void tell_lines(std::ostream& err, const std::string& lines) {
  for (std::size_t from = 0; from < lines.size();) {
    std::size_t end = lines.find('\n', from);
    if (end == std::string::npos) end = lines.size();
    err << "zornix: " << std::string_view(lines).substr(from, end - from) << "\n";
    // Steps over the newline, so "a\nb\n" gives two lines and no empty third.
    from = end + 1;
  }
}

}  // namespace shell
