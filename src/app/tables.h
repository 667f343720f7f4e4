#pragma once
// The built-in tables: the field table of an entry, the value lists and their codes, the order
// names with the field each order uses, the index regions of the slot table, the maximum lengths
// of the printer settings and the subdirectory help text.

#include <array>
#include <string>
#include <vector>

namespace shell {

inline constexpr int kFields = 24;  // field 0 is the record header
inline constexpr int kValueFields = 23;
inline constexpr int kIndexes = 6;
inline constexpr int kSlots = 2884;
inline constexpr int kFoundItems = 500;
inline constexpr int kPrinterSettings = 12;
inline constexpr int kMaxMarks = 200;
inline constexpr int kBatchSize = 30;
inline constexpr int kFileListNames = 50;
inline constexpr int kTopics = 20;
inline constexpr int kBiographies = 200;
inline constexpr int kHotListField = 23;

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

struct FieldInfo {
  std::string label;
  int length = 0;
  int row = 0;
  int label_col = 0;
  int value_col = 0;
};

struct Tables {
  std::array<FieldInfo, kFields> fields;
  int record_length = 0;                                // the sum of all field lengths
  std::array<int, kFields> offset{};                    // of each field within a record
  std::array<int, kPrinterSettings + 1> setting_max{};  // 1..12
  std::vector<std::string> categories, awards, ratings;
  std::array<std::string, 9> order_names;
  std::array<int, 9> order_field{};  // the field each order uses (0 for the entry number)
  std::array<int, kIndexes + 1> first_slot{}, last_slot{};  // regions of indexes 1..6
  std::array<std::string, 6> subdirectory_help;

  // The value list that field 4, 7 or 8 offers; empty for other fields.
  const std::vector<std::string>& value_list(int field) const;
};

Tables build_tables();

// A value list's code for item 1..: "1".."9", then "A" for 10, "B" for 11, ...
char item_code(int item);
// The item a code stands for: a digit gives its value, a letter its code minus 55; 0 otherwise.
int code_item(char code);

}  // namespace shell
