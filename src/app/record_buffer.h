#pragma once
// An entry in memory: the 24 field texts (field 0 the record header) with the status digit and
// the next and previous link of each index decoded from the header. How the fields lie in the
// entry file is the store's record layout (store/record_layout.h).

#include <array>
#include <string>

namespace store {

inline constexpr int kFields = 24;  // field 0 is the record header
inline constexpr int kIndexes = 6;  // every entry has a next and a previous link in each

// Field numbers with a name of their own.
enum Field {
  kHeader = 0,
  kTitle = 1,
  kYear = 2,
  kDirector = 3,
  kCategory = 4,
  kMaleLead = 5,
  kFemaleLead = 6,
  kAwards = 7,
  kRated = 8,
  kStarRating = 9,
  kMinutes = 10,
  kVideo = 11,
  kLastSeen = 12,
  kId = 13,
  kFirstDescription = 14,
  kLastDescription = 22,
  kHotList = 23
};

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
