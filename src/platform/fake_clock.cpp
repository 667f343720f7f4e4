/*
 * Keeps a calendar time that moves when it is read or told to, carrying milliseconds up through to
 * years.
 */
#include "platform/fake_clock.h"

namespace platform {
namespace {

// month runs from 1 to 12.
int days_in_month(int year, int month) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

DateTime FakeClock::now() {
  // Copied before the step, so the first look after set() gives exactly the time set.
  DateTime t = time_;
  advance(step_ms);
  return t;
}

void FakeClock::advance(long long ms) {
  long long total = time_.millisecond + ms;
  time_.millisecond = static_cast<int>(total % 1000);
  long long secs = time_.second + total / 1000;
  time_.second = static_cast<int>(secs % 60);
  long long mins = time_.minute + secs / 60;
  time_.minute = static_cast<int>(mins % 60);
  long long hours = time_.hour + mins / 60;
  time_.hour = static_cast<int>(hours % 24);
  // Day by day, so that each month's own length counts: 28 February 1992 plus two days is 1 March.
  for (long long days = hours / 24; days > 0; --days) {
    if (++time_.day > days_in_month(time_.year, time_.month)) {
      time_.day = 1;
      if (++time_.month > 12) {
        time_.month = 1;
        ++time_.year;
      }
    }
  }
}

}  // namespace platform
