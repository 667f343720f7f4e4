#include "store/index_slots.h"

#include <algorithm>

#include "store/record_layout.h"
#include "store/title_key.h"
#include "store/video_file.h"
#include "text/text.h"

namespace store {
namespace {

constexpr int kLetters = 26;
constexpr int kFirstYear = 1900;
// The first slot of each index's region; each region ends where the next begins.
constexpr int kRegionStart[kIndexes + 2] = {0, 1, 677, 1353, 2029, 2705, 2835, kSlots + 1};
constexpr int kIndexField[kIndexes + 1] = {0,           kTitle, kDirector, kMaleLead,
                                           kFemaleLead, kYear,  kCategory};

bool is_separator(unsigned char c, int index) {
  return c == ' ' || c == '\'' || c == '.' || (index > 1 && c == '/');
}

bool is_letter(unsigned char c) {
  return c >= 'A' && c <= 'Z';
}

// The first slot of the letter a key starts with; keys that start below "A" (digits, blanks)
// sort before every letter and keys above "Z" after them, so they take the region's ends.
int letter_slot(int first, unsigned char c) {
  if (c < 'A') return first;
  if (c > 'Z') return first + kLetters * kLetters - 1;
  return first + kLetters * (c - 'A');
}

// A second character below "A" (a blank, a separator, a digit, a hyphen) sorts before every
// letter, so such keys share the letter's first slot with its "A" keys, where the chain's own
// order puts them first; one above "Z" goes to the letter's last slot.
int name_slot(int first, std::string_view key) {
  unsigned char c1 = key.empty() ? 0 : static_cast<unsigned char>(key[0]);
  int slot = letter_slot(first, c1);
  if (!is_letter(c1) || key.size() == 1) return slot;
  auto c2 = static_cast<unsigned char>(key[1]);
  return slot + std::clamp(static_cast<int>(c2) - 'A', 0, kLetters - 1);
}

// Whether the key's second character lies below "A" without being one of the separators that
// have always meant the letter's first slot.
bool below_letters(int index, std::string_view key) {
  if (key.size() < 2) return false;
  auto c2 = static_cast<unsigned char>(key[1]);
  return c2 < 'A' && !is_separator(c2, index);
}

int year_slot(std::string_view year) {
  double y = text::value(year);
  const SlotRange years = index_region(5);
  if (y < kFirstYear) return years.first;
  if (y > kFirstYear + (years.last - years.first)) return years.last;
  return years.first + static_cast<int>(y) - kFirstYear;
}

int category_slot(std::string_view code) {
  int first = index_region(6).first;
  int v = static_cast<int>(text::value(code));
  int slot;
  if (v != 0) {
    slot = first - 1 + v;
  } else {
    auto c = static_cast<unsigned char>(code.empty() ? 0 : code[0]);
    if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 32);
    slot = first + c - 56;
  }
  return std::clamp(slot, first, index_region(6).last);
}

// The field of index 1..6 as its key is made from it, before the upper-casing.
void key_field(const RecordBuffer& b, int index, std::string& key) {
  const int field = kIndexField[index];
  const auto length = static_cast<std::size_t>(field_length(field));
  // Keys compare as the fields are stored, padded to their length, whether the buffer was read
  // from the disk or holds values just typed.
  const std::string& value = b.field[field];
  key.assign(value, 0, length);
  key.resize(length, ' ');
  if (index == 1) key.erase(0, article_length(key));
}

}  // namespace

SlotRange index_region(int index) {
  return {kRegionStart[index], kRegionStart[index + 1] - 1};
}

int slot_of(int index, std::string_view key) {
  switch (index) {
    case 5:
      return year_slot(key);
    case 6:
      return category_slot(key);
    default:
      return name_slot(index_region(index).first, key);
  }
}

int index_field(int index) {
  return kIndexField[index];
}

std::string index_key(const RecordBuffer& b, int index) {
  std::string key;
  make_index_key(b, index, key);
  return key;
}

void make_index_key(const RecordBuffer& b, int index, std::string& key) {
  key_field(b, index, key);
  text::key_upper_case(key);
}

bool former_index_key(const RecordBuffer& b, int index, std::string& key) {
  key_field(b, index, key);
  const std::string today = text::key_upper_cased(key);
  text::upper_case(key);
  return key != today;
}

SlotRange slot_range(int index, std::string_view value, std::string_view second_year) {
  if (index == 5) {
    return {year_slot(value), year_slot(second_year.empty() ? value : second_year)};
  }
  int slot = slot_of(index, value);
  if (index == 6) return {slot, slot};
  auto c1 = static_cast<unsigned char>(value.empty() ? 0 : value[0]);
  if (!is_letter(c1)) return {slot, slot};
  bool whole_letter =
      value.size() == 1 || is_separator(static_cast<unsigned char>(value[1]), index);
  SlotRange r{slot, whole_letter ? slot + kLetters - 1 : slot};
  // Keys of the letter that files placed by the former rule may hold in the slot before.
  if ((whole_letter || below_letters(index, value)) && c1 > 'A') --r.first;
  return r;
}

int former_slot(int index, std::string_view key) {
  if (index < 1 || index > 4 || !below_letters(index, key)) return 0;
  auto c1 = static_cast<unsigned char>(key[0]);
  return is_letter(c1) && c1 > 'A' ? slot_of(index, key) - 1 : 0;
}

}  // namespace store
