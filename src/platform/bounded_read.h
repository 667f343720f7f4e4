#pragma once
// Reading a whole input from outside (a file, a pipe, a device, the standard input as
// /dev/stdin) with a limit, whether or not the input has a size: an input that never ends
// stops at the limit instead of filling the memory.

#include <cstddef>
#include <string>

namespace platform {

struct BoundedRead {
  int error = 0;           // the system's error number when it could not be read
  bool too_large = false;  // more than the limit was there: bytes holds the limit and one more
  bool stopped = false;    // a stop signal came while it waited (platform/stop_signals.h)
};

BoundedRead read_bounded(const std::string& path, std::size_t limit, std::string& bytes);

}  // namespace platform
