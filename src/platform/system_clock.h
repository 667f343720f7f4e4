#pragma once
// The machine's clock: local date and time of day, to the millisecond.

#include "platform/clock.h"

namespace platform {

class SystemClock : public Clock {
 public:
  DateTime now() override;
};

}  // namespace platform
