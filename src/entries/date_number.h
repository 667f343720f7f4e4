#pragma once
// The date number of a Last Seen date: what ranges of dates are compared by, both the bounds
// typed on the form and the dates stored in entries.

#include <string_view>

namespace entries {

// Dates below this (years 00 to 79) count after the years 80 to 99.
inline constexpr long kCenturyPivot = 800101;

// A date "mm/dd/yy" is worth yy * 10000 + mm * 100 + dd, plus 1000000 when it is above 0 and
// below the pivot. An empty or blank date is 0.
long date_number(std::string_view date);

}  // namespace entries
