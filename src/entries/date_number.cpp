/*
 * Turns a date text into a number that sorts in order of time, reading month, day and year at
 * fixed positions.
 */
#include "entries/date_number.h"

#include <cmath>

#include "text/text.h"

namespace entries {
namespace {

long part(std::string_view date, std::size_t from) {
  // Text too short for this part counts as 0; substr would throw for a start past the end.
  if (from >= date.size()) return 0;
  return static_cast<long>(std::floor(text::value(date.substr(from, 2))));
}

}  // namespace

long date_number(std::string_view date) {
  long n = part(date, 6) * 10000 + part(date, 0) * 100 + part(date, 3);
  if (n > 0 && n < kCenturyPivot) n += 1000000;
  return n;
}

}  // namespace entries
