#include "screen/progress_pace.h"

#include <gtest/gtest.h>

#include "screen/screen_testing.h"

namespace {

// The terminal is drawn when a quarter of a second has passed by the clock, and at the first
// step at once; a clock that passes midnight or is put back does not hold the progress back.
TEST(ProgressPace, PresentsAFewTimesASecond) {
  screen_testing::TestConsole c;
  c.clock.step_ms = 0;
  c.clock.set({1992, 6, 15, 23, 59, 59, 900});
  screen::ProgressPace pace(c.console);
  const struct {
    long advance_ms;
    int frames;
  } steps[] = {{0, 1}, {100, 1}, {149, 1}, {1, 2}, {249, 2}, {1, 3}, {3000, 4}};
  for (const auto& step : steps) {
    c.clock.advance(step.advance_ms);
    pace.present();
    EXPECT_EQ(c.terminal.frames, step.frames) << "after " << step.advance_ms << " ms more";
  }
  c.clock.set({1992, 6, 15, 23, 59, 0, 0});  // put back, before midnight again
  pace.present();
  EXPECT_EQ(c.terminal.frames, 5);
}

}  // namespace
