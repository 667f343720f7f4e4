#pragma once
// An entry in memory: the 24 field texts (field 0 the record header) with the status digit and
// the next and previous link of each index decoded from the header.

#include <array>
#include <string>

namespace store {

struct RecordBuffer {
  std::array<std::string, 24> field;
  int status = 0;             // 1 linked into the indexes, 0 not linked (new or deleted)
  std::array<int, 7> next{};  // indexes 1..6
  std::array<int, 7> prev{};
  std::string title_key;  // built when a chain walk needs it
};

}  // namespace store
