#pragma once
// The range lines of the form in criteria mode: a low value, "to" and a high value for Year,
// Rated, Star Rating, Minutes and Last Seen, read by one reader from a table of the five.

#include <string>

#include "store/record_buffer.h"

namespace entries {

struct Program;

struct Range {
  double low = 0;
  double high = 0;
  // The values as the line shows them ("3 to 4", a rating by its codes), for a printout of the
  // criteria: the field's text keeps only one of them for some fields.
  std::string shown = {};
};

// The ranges of Year, Rated, Star Rating, Minutes and Last Seen as the form's criteria give them;
// 0 and 0 where a line gives none.
struct CriteriaRanges {
  Range year, rated, star_rating, minutes, last_seen;
};

// True for the fields that take a range in criteria mode.
bool ranged_field(int field);
// The range of a field that takes one; nullptr for another field.
const Range* range_of(const CriteriaRanges& ranges, int field);

// Reads the range line of a ranged field: sets its range (0 and 0 when the line gives none) and
// the field's text in the criteria as typed; returns the key that ended the line.
std::string range_line(Program& app, int field, store::RecordBuffer& typed, CriteriaRanges& ranges);

}  // namespace entries
