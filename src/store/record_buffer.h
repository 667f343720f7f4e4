#pragma once
// An entry in memory: the 24 field texts (field 0 the record header) with the status digit and
// the next and previous link of each index decoded from the header. How the fields lie in the
// entry file is the store's record layout (store/record_layout.h).

#include <array>
#include <string>

#include "app/fields.h"

namespace store {

// The field numbers of the field table (app/fields.h), by the names the store uses for them.
using app::Field;
using app::kFields;
using app::kIndexes;
using enum app::Field;

// What a record header says: the status digit and the links of the six indexes.
struct RecordLinks {
  int status = 0;                        // 1 linked into the indexes, 0 not linked (new or deleted)
  std::array<int, kIndexes + 1> next{};  // indexes 1..6
  std::array<int, kIndexes + 1> prev{};
};

struct RecordBuffer : RecordLinks {
  std::array<std::string, kFields> field;
};

}  // namespace store
