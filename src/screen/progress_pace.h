#pragma once
// Long work (an import, a merge, a repair) writes its progress line into the screen memory for
// every entry, and the terminal shows the screen a few times a second: drawing the terminal
// for every entry would take longer than the work itself.

#include "platform/clock.h"
#include "screen/console.h"

namespace screen {

inline constexpr long kProgressEveryMs = 250;

class ProgressPace {
 public:
  explicit ProgressPace(Console& c) : c_(c) {}
  // Presents the screen when kProgressEveryMs have passed by the console's clock since it last
  // did; the first time at once.
  void present();

 private:
  Console& c_;
  bool shown_ = false;
  platform::DateTime shown_at_{};
};

}  // namespace screen
