#include "entries/criteria_ranges.h"

#include "entries/date_number.h"
#include "entries/field_input.h"
#include "entries/last_seen_date.h"
#include "entries/pick_list.h"
#include "entries/program.h"
#include "screen/keyboard_input.h"
#include "store/record_layout.h"
#include "text/text.h"

namespace entries {
namespace {

// How each of a line's two values is given.
enum class Typing {
  kTyped,   // typed in a field of places
  kPicked,  // picked from the field's value list
  kDate,    // a Last Seen date
};

// One value of a range as typed.
struct End {
  std::string text;  // as the field keeps it: the typed text, a rating's code, a date; "" none
  double value = 0;  // the number it stands for: its value, a rating's item, a date number
  std::string key;   // the key that ended it
};

// What the field's text is made of once the line is typed.
enum class Kept { kLow, kHigh, kLowToHigh };

constexpr int kYearPlaces = store::field_length(store::kYear);
constexpr int kMinutesPlaces = store::field_length(store::kMinutes);

bool star_rating_low(const End& low) {
  return low.text[0] >= '1' && low.text[0] <= '5';
}
bool star_rating_high(const End& low, const End& high) {
  return high.text[0] >= low.text[0] && high.text[0] <= '5';
}
bool minutes_low(const End& low) {
  return low.value >= 0;
}
bool minutes_high(const End&, const End& high) {
  return high.value >= 1;
}

struct RangedField {
  int field;
  Range CriteriaRanges::*range;
  Typing typing;
  int low_places = 0, high_places = 0;  // typed: places of each value; picked: places blanked
  bool (*low_taken)(const End& low) = nullptr;  // nullptr: any low value; one refused beeps
  // nullptr: any high value. One refused beeps and the whole line is typed again, or, where
  // `high_asked_again`, only the high value.
  bool (*high_taken)(const End& low, const End& high) = nullptr;
  bool high_asked_again = false;
  bool zero_low_is_none = false;  // a low of 0 without a high gives no range and no text
  // Blanked where one value stands for the range: `one_width` places from the high value's
  // column + `one_from`.
  int one_from = -4, one_width = 0;
  int line_width = 0;        // blanked where the line is typed again
  bool order_beeps = false;  // a high value below the low one beeps
  Kept one = Kept::kHigh;    // the text for one value
  Kept both = Kept::kHigh;   // and for a range of two
};

const RangedField kRanged[] = {
    {.field = store::kYear,
     .range = &CriteriaRanges::year,
     .typing = Typing::kTyped,
     .low_places = kYearPlaces,
     .high_places = kYearPlaces,
     .zero_low_is_none = true,
     .one_width = 9,
     .line_width = 12,
     .order_beeps = true,
     .one = Kept::kLow,
     .both = Kept::kLowToHigh},
    // Four places hold the longest rating and keep the high value inside the frame.
    {.field = store::kRated,
     .range = &CriteriaRanges::rated,
     .typing = Typing::kPicked,
     .low_places = 12,
     .high_places = 4,
     .one_width = 8,
     .line_width = 12},
    {.field = store::kStarRating,
     .range = &CriteriaRanges::star_rating,
     .typing = Typing::kTyped,
     .low_places = 1,
     .high_places = 1,
     .low_taken = star_rating_low,
     .high_taken = star_rating_high,
     .one_from = -3,
     .one_width = 4,
     .line_width = 6,
     .order_beeps = true},
    {.field = store::kMinutes,
     .range = &CriteriaRanges::minutes,
     .typing = Typing::kTyped,
     .low_places = kMinutesPlaces,
     .high_places = kMinutesPlaces,
     .low_taken = minutes_low,
     .high_taken = minutes_high,
     .high_asked_again = true,
     .zero_low_is_none = true,
     .one_width = 7,
     .line_width = 10,
     .order_beeps = true,
     .one = Kept::kLow,
     .both = Kept::kLow},
    {.field = store::kLastSeen,
     .range = &CriteriaRanges::last_seen,
     .typing = Typing::kDate,
     .one_width = 12,
     .line_width = 20},
};

const RangedField* ranged(int field) {
  for (const RangedField& r : kRanged)
    if (r.field == field) return &r;
  return nullptr;
}

End read_end(Program& app, const RangedField& r, int row, int col, int places) {
  switch (r.typing) {
    case Typing::kTyped: {
      screen::LineInput in = type_value(app, row, col, places);
      return {in.text, text::value(in.text), in.ending_key};
    }
    case Typing::kPicked: {
      Choice c = pick_list(app, r.field, row, col, places);
      screen::set_colour_role(app.screen, screen::Role::kValue);
      return {c.item ? std::string(1, app::item_code(c.item)) : "", static_cast<double>(c.item),
              c.key};
    }
    case Typing::kDate: {
      DateEntry d = last_seen_date(app, row, col);
      return {d.date, static_cast<double>(date_number(d.date)), d.key};
    }
  }
  return {};
}

// Where "to" goes after the low value, and where the high value is typed.
struct ToPlace {
  int col;
  std::string_view word;
  int high_col;
};

ToPlace to_place(const Program& app, const RangedField& r, int value_col, const End& low) {
  switch (r.typing) {
    case Typing::kTyped:
      return {value_col + r.low_places + 1, "to ", value_col + r.low_places + 4};
    case Typing::kPicked: {
      // Right after the name of the rating picked.
      const int after =
          value_col +
          static_cast<int>(app.tables.item_name(r.field, static_cast<int>(low.value)).size()) + 1;
      return {after, "to ", after + 3};
    }
    case Typing::kDate:
      return {value_col + 8, " to", value_col + 12};
  }
  return {};
}

std::string kept_text(Kept k, const End& low, const End& high) {
  switch (k) {
    case Kept::kLow:
      return low.text;
    case Kept::kHigh:
      return high.text;
    case Kept::kLowToHigh:
      return low.text + " to " + high.text;
  }
  return {};
}

}  // namespace

bool ranged_field(int field) {
  return ranged(field) != nullptr;
}

const Range* range_of(const CriteriaRanges& ranges, int field) {
  const RangedField* r = ranged(field);
  return r ? &(ranges.*r->range) : nullptr;
}

std::string range_line(Program& app, int field, store::RecordBuffer& typed,
                       CriteriaRanges& ranges) {
  const RangedField& r = *ranged(field);
  const app::FieldInfo& f = app.tables.fields[field];
  std::string& text = typed.field[field];
  Range& range = ranges.*r.range;
  auto blank_one_value = [&](int high_col) {
    blank_places(app, f.row, high_col + r.one_from, r.one_width);
  };
  for (;;) {
    End low = read_end(app, r, f.row, f.value_col, r.low_places);
    if (low.text.empty()) {
      text.clear();
      range = {};
      return low.key;
    }
    if (r.low_taken && !r.low_taken(low)) {
      screen::beep(app);
      continue;
    }
    const ToPlace to = to_place(app, r, f.value_col, low);
    write_at(app, f.row, to.col, to.word);
    End high = read_end(app, r, f.row, to.high_col, r.high_places);
    auto high_refused = [&] {
      return !high.text.empty() && r.high_taken && !r.high_taken(low, high);
    };
    if (r.high_asked_again) {
      while (high_refused()) {
        screen::beep(app);
        blank_one_value(to.high_col);
        write_at(app, f.row, to.col, to.word);
        high = read_end(app, r, f.row, to.high_col, r.high_places);
      }
    } else if (high_refused()) {
      screen::beep(app);
      blank_places(app, f.row, f.value_col, r.line_width);
      continue;
    }
    const double lo = low.value, hi = high.value;
    if (high.text.empty() && r.zero_low_is_none && lo == 0) {
      // A value of 0 is none: no range, and no text that could choose an index.
      blank_places(app, f.row, f.value_col, r.line_width);
      text.clear();
      range = {};
      return high.key;
    }
    if (high.text.empty() || hi == lo) {
      blank_one_value(to.high_col);
      text = kept_text(r.one, low, high);
      range = {lo, lo, low.text};
      return high.key;
    }
    if (hi < lo) {
      if (r.order_beeps) screen::beep(app);
      blank_places(app, f.row, f.value_col, r.line_width);
      continue;
    }
    text = kept_text(r.both, low, high);
    range = {lo, hi, kept_text(Kept::kLowToHigh, low, high)};
    return high.key;
  }
}

}  // namespace entries
