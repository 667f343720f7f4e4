#pragma once

namespace platform {

struct DateTime {
  int year = 2000;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
};

// The milliseconds from `from` to `to` by the time of day, for the short spans of work the
// program paces itself by: a span over midnight counts as it is, one of a day or more is not
// told apart from a shorter one, and a clock put back reads as a span of nearly a day.
inline long milliseconds_between(const DateTime& from, const DateTime& to) {
  constexpr long kDay = 24L * 60 * 60 * 1000;
  auto of_day = [](const DateTime& t) {
    return ((t.hour * 60L + t.minute) * 60 + t.second) * 1000 + t.millisecond;
  };
  return ((of_day(to) - of_day(from)) % kDay + kDay) % kDay;
}

class Clock {
 public:
  virtual ~Clock() = default;
  // Today's date and the local time of day.
  virtual DateTime now() = 0;
};

}  // namespace platform
