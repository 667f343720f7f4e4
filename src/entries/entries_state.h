#pragma once
// The entries' state: the marks, the addition batch and what the current entry was when
// editing began.

#include <array>
#include <string>
#include <vector>

namespace entries {

inline constexpr int kMaxMarks = 200;  // the marked-entries list
inline constexpr int kBatchSize = 30;  // additions linked at a time

struct State {
  std::vector<int> marks;  // the marked-entries list, in marking order
  int number_of_marks = 0;
  std::vector<int> batch;  // additions waiting to be indexed
  int free_position = 0;
  int number_being_added = 0;
  int current_entry = 0;
  std::array<std::string, 7> kept_key_fields;  // fields 1..6 as they were when editing began
};

}  // namespace entries
