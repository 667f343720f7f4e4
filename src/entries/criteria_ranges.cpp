/*
 * Reads a low and a high value on one line of the form and turns them into a pair of numbers in
 * app.entries and a text in app.current. An empty low value clears both and returns at once.
 * Otherwise the high value is read beside it: left empty or equal to the low one it gives the pair
 * {lo, lo}, and below the low one it starts the line again. Each function returns the key that
 * ended its last input. For a true range the text holds both ends for the year, the low end for
 * minutes and the high end for the other three.
 */
#include "entries/criteria_ranges.h"

#include "app/app.h"
#include "entries/date_number.h"
#include "entries/field_input.h"
#include "entries/last_seen_date.h"
#include "entries/pick_list.h"
#include "screen/keyboard_input.h"
#include "store/record_layout.h"
#include "text/text.h"

namespace entries {
namespace {

const app::FieldInfo& place(const App& app, int field) {
  return app.tables.fields[field];
}
// Hands out a reference, so that clearing or assigning the result changes the form's own field.
std::string& text_of(App& app, int field) {
  return app.current.field[field];
}

}  // namespace

std::string year_range(App& app) {
  const app::FieldInfo& f = place(app, store::kYear);
  // One free place follows the low value, then "to " takes three. With a four-place year at column
  // 30, "to " stands at 35 and the high year at 38, so the line fills 12 places.
  const int to_col = f.value_col + store::field_length(store::kYear) + 1;
  const int high_col = to_col + 3;
  for (;;) {
    screen::LineInput low = type_value(app, f.row, f.value_col, store::field_length(store::kYear));
    if (low.text.empty()) {
      text_of(app, store::kYear).clear();
      app.entries.year = {};
      return low.ending_key;
    }
    write_at(app, f.row, to_col, "to ");
    screen::LineInput high = type_value(app, f.row, high_col, store::field_length(store::kYear));
    double lo = text::value(low.text), hi = text::value(high.text);
    if (high.text.empty() && lo == 0) {
      // A year of 0 is no year: no range, and no text that could choose the Year index.
      blank_places(app, f.row, f.value_col, 12);
      text_of(app, store::kYear).clear();
      app.entries.year = {};
      return high.ending_key;
    }
    // A single year. The empty case has to be settled before the comparison below, which would
    // judge a missing high value by its number and start the line again.
    if (high.text.empty() || hi == lo) {
      blank_places(app, f.row, high_col - 4, 9);
      text_of(app, store::kYear) = low.text;
      app.entries.year = {lo, lo};
      return high.ending_key;
    }
    if (hi < lo) {
      screen::beep(app);
      blank_places(app, f.row, f.value_col, 12);
      continue;
    }
    // 1980 and 1989 give the text "1980 to 1989" and the pair {1980, 1989}.
    text_of(app, store::kYear) = low.text + " to " + high.text;
    app.entries.year = {lo, hi};
    return high.ending_key;
  }
}

std::string rated_range(App& app) {
  const app::FieldInfo& f = place(app, store::kRated);
  const std::vector<std::string>& ratings = app.tables.ratings;
  for (;;) {
    Choice low = pick_list(app, store::kRated, f.row, f.value_col, 12);
    // Items count from 1, and 0 means that nothing was picked; hence the - 1 wherever the ratings
    // table is read.
    if (low.item == 0) {
      text_of(app, store::kRated).clear();
      app.entries.rated = {};
      return low.key;
    }
    screen::set_colour_role(app.screen, screen::Role::kValue);
    // Placed by the length of the rating picked, not by a fixed width: after a two-letter rating
    // "to " starts three places right of the value and the high rating six.
    const int to_col = f.value_col + static_cast<int>(ratings[low.item - 1].size()) + 1;
    const int high_col = to_col + 3;
    write_at(app, f.row, to_col, "to ");
    // Four places hold the longest rating and keep the high value inside the frame.
    Choice high = pick_list(app, store::kRated, f.row, high_col, 4);
    screen::set_colour_role(app.screen, screen::Role::kValue);
    // The ends are positions in the ratings list, so the order of that table decides which rating
    // counts as higher.
    double lo = low.item, hi = high.item;
    if (high.item == 0 || hi == lo) {
      // Starts right behind the low rating and clears eight places: the gap, the three of "to "
      // and the four of the high value.
      blank_places(app, f.row, high_col - 4, (12 - 4) / 2 + 4);
      text_of(app, store::kRated) = high.item ? std::string(1, app::item_code(high.item)) : "";
      app.entries.rated = {lo, lo};
      return high.key;
    }
    if (hi < lo) {
      blank_places(app, f.row, f.value_col, 12);
      continue;
    }
    text_of(app, store::kRated) = std::string(1, app::item_code(high.item));
    app.entries.rated = {lo, hi};
    return high.key;
  }
}

std::string star_rating_range(App& app) {
  const app::FieldInfo& f = place(app, store::kStarRating);
  const int to_col = f.value_col + 2;
  const int high_col = to_col + 3;
  for (;;) {
    screen::LineInput low = type_value(app, f.row, f.value_col, 1);
    if (low.text.empty()) {
      text_of(app, store::kStarRating).clear();
      app.entries.star_rating = {};
      return low.ending_key;
    }
    // One character is read, and the digits follow each other in the character set, so comparing
    // characters gives the same order as comparing numbers.
    if (low.text[0] < '1' || low.text[0] > '5') {
      screen::beep(app);
      continue;
    }
    write_at(app, f.row, to_col, "to ");
    screen::LineInput high = type_value(app, f.row, high_col, 1);
    // Checking against the low digit also refuses characters that sort before the digits. After a
    // 4, a 2 is refused and both values are asked for again.
    if (!high.text.empty() && (high.text[0] < low.text[0] || high.text[0] > '5')) {
      screen::beep(app);
      blank_places(app, f.row, f.value_col, 6);
      continue;
    }
    double lo = text::value(low.text), hi = text::value(high.text);
    // Taken from the high value even when that is empty: a lone low rating leaves no text, and the
    // pair alone carries the choice.
    text_of(app, store::kStarRating) = high.text;
    if (high.text.empty() || hi == lo) {
      blank_places(app, f.row, high_col - 3, 4);
      app.entries.star_rating = {lo, lo};
    } else {
      app.entries.star_rating = {lo, hi};
    }
    return high.ending_key;
  }
}

std::string minutes_range(App& app) {
  const app::FieldInfo& f = place(app, store::kMinutes);
  const int to_col = f.value_col + store::field_length(store::kMinutes) + 1;
  const int high_col = to_col + 3;
  for (;;) {
    screen::LineInput low =
        type_value(app, f.row, f.value_col, store::field_length(store::kMinutes));
    if (low.text.empty()) {
      text_of(app, store::kMinutes).clear();
      app.entries.minutes = {};
      return low.ending_key;
    }
    double lo = text::value(low.text);
    // Zero is let through as a low end: 0 and 90 give {0, 90}, all lengths up to 90.
    if (lo < 0) {
      screen::beep(app);
      continue;
    }
    write_at(app, f.row, to_col, "to ");
    screen::LineInput high = type_value(app, f.row, high_col, store::field_length(store::kMinutes));
    // A high value under 1 is asked for again on its own while the low one stays. The seven places
    // cleared include "to ", which is why it is written anew each time.
    while (!high.text.empty() && text::value(high.text) < 1) {
      screen::beep(app);
      blank_places(app, f.row, high_col - 4, 7);
      write_at(app, f.row, to_col, "to ");
      high = type_value(app, f.row, high_col, store::field_length(store::kMinutes));
    }
    double hi = text::value(high.text);
    // A lone 0 would give {0, 0}, the same pair as no range at all, so it is treated as an empty
    // line and the text goes too.
    if (high.text.empty() && lo == 0) {
      blank_places(app, f.row, f.value_col, 10);
      text_of(app, store::kMinutes).clear();
      app.entries.minutes = {};
      return high.ending_key;
    }
    if (high.text.empty() || hi == lo) {
      blank_places(app, f.row, high_col - 4, 7);
      text_of(app, store::kMinutes) = low.text;
      app.entries.minutes = {lo, lo};
      return high.ending_key;
    }
    if (hi < lo) {
      screen::beep(app);
      blank_places(app, f.row, f.value_col, 10);
      continue;
    }
    text_of(app, store::kMinutes) = low.text;
    app.entries.minutes = {lo, hi};
    return high.ending_key;
  }
}

std::string last_seen_range(App& app) {
  const app::FieldInfo& f = place(app, store::kLastSeen);
  for (;;) {
    DateEntry low = last_seen_date(app, f.row, f.value_col);
    if (low.date.empty()) {
      text_of(app, store::kLastSeen).clear();
      app.entries.last_seen = {};
      return low.key;
    }
    // The date takes eight places, " to" three and a blank one, so the second date starts at 12
    // and the whole line fills 20, the width cleared when the dates are in the wrong order.
    write_at(app, f.row, f.value_col + 8, " to");
    DateEntry high = last_seen_date(app, f.row, f.value_col + 12);
    // Compared as numbers, since the order of two dates is not the order of their typed text.
    double lo = date_number(low.date), hi = date_number(high.date);
    if (high.date.empty() || hi == lo) {
      blank_places(app, f.row, f.value_col + 8, 12);
      text_of(app, store::kLastSeen) = high.date;
      app.entries.last_seen = {lo, lo};
      return high.key;
    }
    if (hi < lo) {
      blank_places(app, f.row, f.value_col, 20);
      continue;
    }
    text_of(app, store::kLastSeen) = high.date;
    app.entries.last_seen = {lo, hi};
    return high.key;
  }
}

}  // namespace entries
