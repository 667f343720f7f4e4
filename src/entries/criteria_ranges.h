#pragma once
// The range lines of the form in criteria mode: a low value, "to" and a high value for Year,
// Rated, Star Rating, Minutes and Last Seen, read by one reader from a table of the five. A
// line sets its range in app.entries (0 and 0 when it gives none) and the field's text in
// app.current.

#include <string>

struct App;

namespace entries {

// True for the fields that take a range in criteria mode.
bool ranged_field(int field);

// Reads the range line of a ranged field; returns the key that ended it.
std::string range_line(App& app, int field);

}  // namespace entries
