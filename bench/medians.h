#pragma once
// The median of a benchmark's runs: each side is timed several times in turn, and a machine that
// others are loading slows some runs of both.

#include <algorithm>
#include <utility>
#include <vector>

namespace bench {

// The run whose time is the median.
template <typename T, typename Time>
T median_of(std::vector<T> runs, Time time) {
  std::sort(runs.begin(), runs.end(), [&](const T& a, const T& b) { return time(a) < time(b); });
  return runs[runs.size() / 2];
}

inline double median(std::vector<double> seconds) {
  return median_of(std::move(seconds), [](double s) { return s; });
}

}  // namespace bench
