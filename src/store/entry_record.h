#pragma once
// Entry records as the entry file holds them: entry n is record n in the record layout
// (store/record_layout.h). The header's status digit is "1" for an entry linked into the
// indexes, "0" for a new or deleted one. Reading and writing them is the record layer's
// (store/records.h).

#include <string>
#include <string_view>

#include "store/record_buffer.h"

namespace store {

inline constexpr int kHighestEntryNumber = 32767;  // links have five digits, words 16 bits

// Whether n can number an entry at all; a number read from a file is checked with this before
// it is used as one.
constexpr bool is_entry_number(int n) {
  return n >= 1 && n <= kHighestEntryNumber;
}

// "0" followed by sixty "0".
std::string empty_header();
// The status digit and the twelve links as 61 digits.
std::string encode_header(const RecordLinks& b);
// The status digit and links that the header encode_header makes of b decodes to.
RecordLinks as_encoded(const RecordLinks& b);
// Status digit and links from b's field 0 (blanks read as 0).
void decode_header(RecordBuffer& b);

// The header's 61 characters at `out`, for b's status digit and links.
void put_header(char* out, const RecordLinks& b);
// The same made from `known_header`, which encodes `known`: only the links in which b differs
// are encoded again (neighbours of an entry being linked change in a link or two).
void put_changed_header(char* out, std::string_view known_header, const RecordLinks& known,
                        const RecordLinks& b);

// The 778 bytes of b: field 0 encoded from the links or as it stands, then fields 1..23.
std::string record_text(const RecordBuffer& b, bool encode);
// The same into `out`, whose memory is used again.
void make_record_text(const RecordBuffer& b, bool encode, std::string& out);
// The 778 bytes of b's fields 1..23 with this header.
std::string record_with_header(const RecordBuffer& b, std::string_view header);
// Splits record bytes (blanks where they run short) into b's fields and decodes the header.
void split_record(std::string_view bytes, RecordBuffer& b);
// The same for fields 0..count-1 only; the others stay as they were.
void split_fields(std::string_view bytes, RecordBuffer& b, int count);
// True for a record whose first character is a status digit.
bool is_entry_record(const RecordBuffer& b);

}  // namespace store
