/*
 * Splits one reading of the system time into whole seconds, turned into local calendar fields, and
 * the leftover milliseconds.
 */
#include "platform/system_clock.h"

#include <time.h>

#include <chrono>

namespace platform {

DateTime SystemClock::now() {
  using namespace std::chrono;
  auto since_epoch = system_clock::now().time_since_epoch();
  auto ms = duration_cast<milliseconds>(since_epoch).count();
  time_t seconds = static_cast<time_t>(ms / 1000);
  tm local{};
  localtime_r(&seconds, &local);
  // tm counts years from 1900 and months from 0.
  return DateTime{
      local.tm_year + 1900, local.tm_mon + 1,           local.tm_mday, local.tm_hour, local.tm_min,
      local.tm_sec,         static_cast<int>(ms % 1000)};
}

}  // namespace platform
