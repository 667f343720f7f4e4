#pragma once
// The lists read from the program disk at start-up and the facts of the open video file.

#include <string>
#include <vector>

namespace info {

inline constexpr int kTopics = 20;        // the instruction topics shown
inline constexpr int kBiographies = 200;  // the names of the biography table

struct Biographies {
  int count = 0;
  std::vector<std::string> names;  // 1..count, element 0 unused
  std::vector<double> positions;   // 1..count + 1, element 0 unused
};

struct State {
  std::vector<std::string> topics;  // instruction topics
  std::vector<std::string> facts;   // facts and tips of the open video file
  Biographies biographies;
};

}  // namespace info
