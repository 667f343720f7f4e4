#include "platform/bounded_read.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/stop_signals.h"

namespace platform {

BoundedRead read_bounded(const std::string& path, std::size_t limit, std::string& bytes) {
  BoundedRead result;
  bytes.clear();
  int fd = -1;
  while ((fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC)) < 0 && errno == EINTR) {
    if (StopSignals::caught()) {  // a pipe with no writer yet, given up
      result.stopped = true;
      return result;
    }
  }
  if (fd < 0) {
    result.error = errno;
    return result;
  }
  constexpr std::size_t kPiece = 1 << 16;
  // A signal that comes just before a read would not end it: the waits are short and look.
  constexpr int kWaitSliceMs = 250;
  for (;;) {
    if (StopSignals::caught()) {
      result.stopped = true;
      break;
    }
    pollfd ready{fd, POLLIN, 0};
    const int polled = ::poll(&ready, 1, kWaitSliceMs);
    if (polled < 0 && errno != EINTR) {
      result.error = errno;
      break;
    }
    if (polled <= 0) continue;  // nothing yet, or a signal came
    const std::size_t room = std::min(kPiece, limit + 1 - bytes.size());
    const std::size_t had = bytes.size();
    bytes.resize(had + room);
    ssize_t n = ::read(fd, bytes.data() + had, room);
    bytes.resize(had + static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
    if (n < 0 && errno == EINTR && !StopSignals::caught()) continue;
    if (n < 0 && errno == EINTR) {
      result.stopped = true;
      break;
    }
    if (n < 0) {
      result.error = errno;
      break;
    }
    if (n == 0) break;
    if (bytes.size() > limit) {
      result.too_large = true;
      break;
    }
  }
  ::close(fd);
  return result;
}

}  // namespace platform
