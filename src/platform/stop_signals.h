#pragma once
// SIGTERM, SIGHUP and SIGINT as a request to stop: while a StopSignals lives, such a signal is
// only noted, and the program looks at the note where it can stop cleanly (between two
// entries of an import, at a key wait) instead of being ended in the middle of a write.

namespace platform {

class StopSignals {
 public:
  // Notes the three signals from now on; none is noted yet.
  StopSignals();
  // The signals are handled as they were before.
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // The signal noted since, 0 while none came.
  static int caught();
};

}  // namespace platform
