/*
 * Reads a date key by key as a loop of attempts: each one redraws the mask, empties the working
 * date and collects six digits, then waits for a key that accepts the date or starts the next
 * attempt. A date passed in gets that accepting step first.
 */
#include "entries/last_seen_date.h"

#include "entries/field_input.h"
#include "entries/program.h"
#include "platform/keys.h"
#include "screen/keyboard_input.h"

namespace entries {
namespace {

const char kLeaveBlank[] = "Press <Return> or <Esc> to leave blank, '<--' to reenter";
const char kAccept[] = "Press <Return> or <Esc> to continue, '<-- ' to change date";

void date_hint(Program& app, const char* hint) {
  // The two prompts differ in length, so the old one is blanked before the next is centred.
  screen::coloured_write(app.screen, std::string(70, ' '), 0, kHintRow, 5,
                         screen::role_attribute(app.screen, screen::Role::kOrdinary));
  show_hint(app, hint, screen::Role::kOrdinary);
}

void clear_hint(Program& app) {
  // Saved because clear_rows_from leaves another colour selected.
  int role_fg = app.screen.fg, role_bg = app.screen.bg;
  clear_rows_from(app, kHintRow, 1);
  // The date goes on being typed in the colour it started in.
  app.screen.fg = role_fg;
  app.screen.bg = role_bg;
}

int two_digits(const std::string& d, std::size_t from) {
  return (d[from] - '0') * 10 + (d[from + 1] - '0');
}

bool is_enter(const std::string& key) {
  return key == keys::kReturn || key == keys::kEsc;
}

}  // namespace

bool valid_month_day(int month, int day) {
  // Slot 0 pads the table so that the month is the index; the range test on month runs before the
  // lookup. February has 29 because no year is known here, so 02/29/99 passes.
  static const int kLastDay[13] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month >= 1 && month <= 12 && day >= 1 && day <= kLastDay[month];
}

DateEntry last_seen_date(Program& app, int row, int col, std::string_view kept) {
  screen::Screen& s = app.screen;
  if (!kept.empty()) {
    blank_places(app, row, col, 8);
    write_at(app, row, col, kept);
    screen::locate(s, row, col + static_cast<int>(kept.size()));
    screen::show_cursor(s, true);
    date_hint(app, kAccept);
    // A key other than Return or Esc is used up here: a digit does not become the first of the new
    // date.
    std::string key = screen::read_key(app);
    if (is_enter(key)) {
      clear_hint(app);
      return {std::string(kept), key};
    }
  }
  for (;;) {
    blank_places(app, row, col, 8);
    app.working_date.clear();
    date_hint(app, kLeaveBlank);
    write_at(app, row, col, "**/**/**");
    screen::locate(s, row, col);
    screen::show_cursor(s, true);

    std::string digits;
    bool again = false;
    while (digits.size() < 6 && !again) {
      // Once a digit is in, Return and Esc match no branch and are ignored until the sixth.
      std::string key = screen::read_key(app);
      if (key == keys::kBackspace) {
        again = true;
      } else if (is_enter(key) && digits.empty()) {
        clear_hint(app);
        return {"", key};
      } else if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') {
        screen::print(s, key);
        digits += key;
        int n = static_cast<int>(digits.size());
        // After 1 digit the cursor is at col + 1, after 2 at col + 3, after 4 at col + 6.
        screen::locate(s, row, col + n + n / 2);  // steps over the "/"
        // Day 1 exists in each month, so this tests the month alone: "13" restarts before a day is
        // typed.
        if (n == 2) again = !valid_month_day(two_digits(digits, 0), 1);
        if (n == 4) again = !valid_month_day(two_digits(digits, 0), two_digits(digits, 2));
      }
    }
    if (again) continue;

    std::string date = digits.substr(0, 2) + "/" + digits.substr(2, 2) + "/" + digits.substr(4, 2);
    // Set before the user accepts; another key loops back and empties it again.
    app.working_date = date;
    date_hint(app, kAccept);
    std::string key = screen::read_key(app);
    if (is_enter(key)) {
      clear_hint(app);
      return {date, key};
    }
  }
}

}  // namespace entries
