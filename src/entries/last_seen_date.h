#pragma once
// Typing a Last Seen date mm/dd/yy digit by digit; it becomes the working date.

#include <string>
#include <string_view>

namespace entries {

struct Program;

struct DateEntry {
  std::string date;  // "mm/dd/yy", empty when left blank
  std::string key;   // Return or Esc
};

// Reads a date at (row, col). Only digits, Return, Esc and Backspace count; a month or day that
// cannot be, or Backspace, starts the date again. The working date is emptied at every start and
// set once six digits are in. A date `kept` (what a changed entry holds) is shown first as a
// date just typed is: Return or Esc keeps it as it is, any other key starts a date afresh.
DateEntry last_seen_date(Program& app, int row, int col, std::string_view kept = {});

// True for a month 1..12 and a day 1 up to the month's last day (February 29).
bool valid_month_day(int month, int day);

}  // namespace entries
