#pragma once
// Comma-separated values as other programs write and read them (RFC 4180): values separated by
// commas, records ended by a line end; a value that holds a comma, a double quote or a line end
// is enclosed in double quotes, with each double quote inside it doubled.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace maint {

// The line end written after each record.
inline constexpr std::string_view kCsvRecordEnd = "\r\n";

// Appends one value, quoted when it needs to be (the comma between values is the caller's).
void append_csv_value(std::string& out, std::string_view value);

// A place in a text of comma-separated values as what is told about it names it: "line 3,
// column 2" (both from 1).
std::string csv_place(int line, std::size_t column);

struct CsvRecord {
  std::vector<std::string> values;
  std::vector<int> lines;  // the line (from 1) on which each value starts
  int line = 0;            // the line on which the record starts
  std::string fault;       // empty, or what is wrong with the record's quoting
};

// Reads the records of a text one after another. Line ends may be CR LF, LF or CR alone; inside
// a quoted value each becomes LF. A record whose quoting is broken is read to its end as well
// as it can be and carries the fault; a quoted value that never ends takes the rest of the text.
class CsvReader {
 public:
  explicit CsvReader(std::string_view text) : text_(text) {}
  // False when the text has no more records.
  bool next(CsvRecord& record);

 private:
  // Steps over a line end at the current place; false when there is none.
  bool line_end();

  std::string_view text_;
  std::size_t at_ = 0;
  int line_ = 1;
};

}  // namespace maint
