#pragma once
// An entry record looked at where it lies in the bytes read, without splitting it into a
// buffer: what a walk needs to test thousands of candidates and keep only the matches.

#include <string_view>

#include "store/record_buffer.h"
#include "store/record_layout.h"

namespace store {

struct RecordView {
  std::string_view bytes;  // the whole record, kRecordLength bytes

  // Field f as stored, padded to its length.
  std::string_view field(int f) const { return bytes.substr(field_offset(f), field_length(f)); }
  // True for a record whose first character is a status digit.
  bool is_entry() const { return bytes[0] == '0' || bytes[0] == '1'; }
  bool deleted() const { return bytes[0] != '1'; }
  // The next link of index 1..6: its leading digits (blanks before them skipped), as a text's
  // numeric value reads them.
  int next(int index) const {
    std::string_view link = bytes.substr(next_link_at(index), kLinkDigits);
    std::size_t i = 0;
    while (i < link.size() && link[i] == ' ') ++i;
    int n = 0;
    for (; i < link.size() && link[i] >= '0' && link[i] <= '9'; ++i) n = n * 10 + (link[i] - '0');
    return n;
  }
};

}  // namespace store
