#pragma once
// Test double of the clock: the test sets the time; every look at it moves it on a little, so
// that a program polling the clock always gets somewhere without real waiting.

#include "platform/clock.h"

namespace platform {

class FakeClock : public Clock {
 public:
  DateTime now() override;
  void set(const DateTime& t) { time_ = t; }
  void advance(long long milliseconds);

  int step_ms = 1;  // how far each look moves the clock on

 private:
  DateTime time_{1992, 6, 15, 10, 30, 0, 0};
};

}  // namespace platform
