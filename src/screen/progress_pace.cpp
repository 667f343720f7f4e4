/*
 * Drops calls that come too soon; shown_at_ moves only on a drawing, so frequent calls cannot
 * postpone the next.
 */
#include "screen/progress_pace.h"

#include "screen/keyboard_input.h"

namespace screen {

void ProgressPace::present() {
  const platform::DateTime now = c_.clock.now();
  if (shown_ && platform::milliseconds_between(shown_at_, now) < kProgressEveryMs) return;
  screen::present(c_);
  shown_ = true;
  shown_at_ = now;
}

}  // namespace screen
