#pragma once
// The range lines of the form in criteria mode: a low value, "to" and a high value for Year,
// Rated, Star Rating, Minutes and Last Seen, read by one reader from a table of the five.

#include <string>

#include "app/record_buffer.h"

namespace entries {

struct Program;

struct Range {
  double low = 0;
  double high = 0;
};

// The ranges of Year, Rated, Star Rating, Minutes and Last Seen as the form's criteria give them;
// 0 and 0 where a line gives none.
struct CriteriaRanges {
  Range year, rated, star_rating, minutes, last_seen;
};

// True for the fields that take a range in criteria mode.
bool ranged_field(int field);

// Reads the range line of a ranged field: sets its range (0 and 0 when the line gives none) and
// the field's text in the criteria as typed; returns the key that ended the line.
std::string range_line(Program& app, int field, store::RecordBuffer& typed, CriteriaRanges& ranges);

}  // namespace entries
