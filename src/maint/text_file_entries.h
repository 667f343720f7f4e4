#pragma once
// Entries as plain text files hold them. The export line: the 23 fields in field order, each
// with its trailing blanks removed and in double quotes, separated by commas, ended by carriage
// return and line feed; a double quote in a value (which the entry form never stores) goes out
// as an apostrophe, so that every line reads back field for field. The two import formats: the
// standard one, 23 lines to an entry, one field per line as it stands; and the backslash one, where
// a line holding only "\" starts an entry, followed by its title, then up to nine description lines
// and the Hot List letter.

#include <string>
#include <string_view>
#include <vector>

#include "store/record_buffer.h"

namespace maint {

std::string export_line(const store::RecordBuffer& b);

// Cuts a text into lines as it arrives in pieces. A line ends with a line feed, a carriage
// return before it being part of the line end, so that files made with either line end read
// alike; a byte 26 (the end-of-text mark of old files) ends the text, and what follows it is
// not read. A line keeps no more than kLongestLine characters.
class LineSplitter {
 public:
  static constexpr std::size_t kLongestLine = 1024;
  void feed(std::string_view piece, std::vector<std::string>& lines);
  // The last line, when the text does not end with a line end.
  void finish(std::vector<std::string>& lines);
  bool ended() const { return ended_; }

 private:
  std::string line_;
  bool cut_short_ = false;
  bool ended_ = false;
};

enum class TextFormat { kStandard, kBackslash };

// Gathers the lines of a text into entries, fields 1..23 in a record buffer (the header
// empty). An entry of nothing but blanks is no entry: empty lines at the end of the text and
// empty entries make none.
class EntryGatherer {
 public:
  explicit EntryGatherer(TextFormat format) : format_(format) {}
  void take(const std::string& line, std::vector<store::RecordBuffer>& entries);
  // The entry the text ended in the middle of.
  void finish(std::vector<store::RecordBuffer>& entries);

 private:
  void store(std::vector<store::RecordBuffer>& entries);

  TextFormat format_;
  store::RecordBuffer entry_;
  int lines_ = 0;  // lines of the entry taken so far
};

}  // namespace maint
