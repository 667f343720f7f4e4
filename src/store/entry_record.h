#pragma once
// The entry file: entry n is record n in the record layout (store/record_layout.h). The
// header's status digit is "1" for an entry linked into the indexes, "0" for a new or deleted
// one.
//
// Every operation here works on the selected video file, goes through the retry loop of the
// error window ("read" or "write" with the entry file's name) and returns the last status.

#include <string>
#include <string_view>

#include "app/record_buffer.h"
#include "app/video_file.h"

namespace store {

struct Program;

inline constexpr int kHighestEntryNumber = 32767;  // links have five digits, words 16 bits
inline constexpr int kRecordReadSize = 1024;       // the record length rounded up to 1 KB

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

// The 778 bytes of b: field 0 encoded from the links or as it stands, then fields 1..23.
std::string record_text(const RecordBuffer& b, bool encode);
// Splits record bytes (blanks where they run short) into b's fields and decodes the header.
void split_record(std::string_view bytes, RecordBuffer& b);
// The same for fields 0..count-1 only; the others stay as they were.
void split_fields(std::string_view bytes, RecordBuffer& b, int count);
// True for a record whose first character is a status digit.
bool is_entry_record(const RecordBuffer& b);

// A validating read fails with status 99 for a record that does not start with "0" or "1",
// which includes a record past the end of the file.
int read_entry(Program& app, int n, RecordBuffer& b, bool validating = true);
// Reads only field 0 of entry n into b (fields 1..23 stay as they were); no check is made.
int read_header(Program& app, int n, RecordBuffer& b);
int write_entry(Program& app, int n, const RecordBuffer& b, bool encode);
// The same with the header encoded, for a caller that has made b's keys already
// (make_chain_record): the chain cache learns them with the links written instead of making
// them again from the bytes.
int write_entry_with_keys(Program& app, int n, const RecordBuffer& b, const ChainRecord& keys);
// Writes only the 61 header bytes, built from b's status digit and links.
int write_header(Program& app, int n, const RecordLinks& b);
// Writes b's fields 1..23 as entry n with the empty record header. When the write fails (the
// user gave it up) where it was to make the entry file longer, the file is cut back to the
// length it had: nothing of the record is left to be taken for an entry.
int write_new_entry(Program& app, int n, const RecordBuffer& b);

// What the entry file holds as record n, for giving entry numbers out: whether the record is
// there at all, whether it is an entry in use, and whether it holds an entry (one in use, or
// one not in use with a title: deleted, or written and waiting to be linked).
struct HeldRecord {
  bool there = false;
  bool in_use = false;
  bool holds_entry = false;
};
// Reads record n ("read" with the entry file's name); a record past the end is not there.
int read_held_record(Program& app, int n, HeldRecord& held);

}  // namespace store
