#pragma once
// The fields of an entry as the field table numbers them: field 0 the record header, 1 to 13
// the named fields, 14 to 22 the description lines, 23 the Hot List flag. The store knows them
// by the same names (store/record_buffer.h).

namespace app {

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

}  // namespace app
