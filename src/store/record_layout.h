#pragma once
// How an entry lies in the entry file: fields 0..23 one after another, each padded with blanks
// or cut to its length, 778 bytes in all; entry n starts at (n - 1) x 778. Field 0, the record
// header, is the status digit and per index a next and a previous link of five digits.

#include <array>
#include <cstdint>

#include "store/record_buffer.h"

namespace store {

inline constexpr int kLinkDigits = 5;
inline constexpr int kHeaderLength = 1 + kIndexes * 2 * kLinkDigits;
inline constexpr int kDescriptionLength = 66;

inline constexpr std::array<int, kFields> kFieldLength = {
    kHeaderLength,
    37,  // Title
    4,   // Year
    20,  // Director
    1,   // Category
    20,  // Male Lead
    20,  // Female Lead
    1,   // Awards
    1,   // Rated
    1,   // Star Rating
    3,   // Minutes
    1,   // Video
    8,   // Last Seen
    5,   // ID
    kDescriptionLength,
    kDescriptionLength,
    kDescriptionLength,
    kDescriptionLength,
    kDescriptionLength,
    kDescriptionLength,
    kDescriptionLength,
    kDescriptionLength,
    kDescriptionLength,
    1,  // Hot List
};

constexpr int field_length(int field) {
  return kFieldLength[field];
}

// Where field f starts within a record; field_offset(kFields) is the record's length.
inline constexpr std::array<int, kFields + 1> kFieldOffset = [] {
  std::array<int, kFields + 1> at{};
  for (int f = 0; f < kFields; ++f) at[f + 1] = at[f] + kFieldLength[f];
  return at;
}();
constexpr int field_offset(int field) {
  return kFieldOffset[field];
}

inline constexpr int kRecordLength = field_offset(kFields);

// Where entry n's record starts in the entry file.
constexpr std::int64_t record_offset(int n) {
  return static_cast<std::int64_t>(n - 1) * kRecordLength;
}

// Where the header holds the next and the previous link of index 1..6.
constexpr int next_link_at(int index) {
  return 1 + 2 * kLinkDigits * (index - 1);
}
constexpr int previous_link_at(int index) {
  return next_link_at(index) + kLinkDigits;
}
static_assert(kRecordLength == 778, "an entry record is 778 bytes");

}  // namespace store
