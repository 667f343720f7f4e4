/*
 * Runs the typing of one form line and decides which values are kept. entry_line_edit finds the
 * rule of the line, shows the hint for the mode and calls the rule's edit function, which stores
 * the value in app.current and returns the key that ended it. In criteria mode the lines for year,
 * rated, star rating, minutes and last seen hand over to the range functions instead. refusal puts
 * values that were not typed through the same small checks, so a change to one of those checks
 * affects both ways in.
 */
#include "entries/field_rules.h"

#include "app/app.h"
#include "app/mode_letters.h"
#include "entries/criteria_ranges.h"
#include "entries/field_input.h"
#include "entries/last_seen_date.h"
#include "entries/pick_list.h"
#include "platform/keys.h"
#include "screen/keyboard_input.h"
#include "store/record_layout.h"
#include "text/text.h"

namespace entries {
namespace {

using Edit = std::string (*)(App&, int line);

const app::FieldInfo& place(const App& app, int line) {
  return app.tables.fields[line];
}
// Returns a reference, so assigning to the result changes the current entry itself.
std::string& stored(App& app, int line) {
  return app.current.field[line];
}
bool is_letter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A name or title starts with a letter; its second character, if any, is a letter, a blank,
// "." or "'". Anything else is offered again without a beep.
bool name_shape(std::string_view t) {
  // Empty text fails here, so callers that allow an empty name must test for it first.
  if (t.empty() || !is_letter(t[0])) return false;
  if (t.size() < 2) return true;
  char c = t[1];
  return is_letter(c) || c == ' ' || c == '.' || c == '\'';
}

// Empty means no rating. The length test keeps out "12", which begins with a valid digit.
bool star_rating_taken(std::string_view t) {
  return t.empty() || (t.size() == 1 && t[0] >= '1' && t[0] <= '5');
}

// Text that is no number has the value 0 and is refused like "0" or "-5"; empty means no running
// time.
bool minutes_taken(std::string_view t) {
  return t.empty() || text::value(t) >= 1;
}

bool is_name_line(int line) {
  return line == store::kTitle || line == store::kDirector || line == store::kMaleLead ||
         line == store::kFemaleLead;
}

// Offers a fresh field until the text is accepted. The key that ended a refused text is dropped,
// so Ctrl-C after "9" does not cancel; it has to be pressed again.
std::string text_field(App& app, int line) {
  const app::FieldInfo& f = place(app, line);
  for (;;) {
    screen::LineInput in = type_value(app, f.row, f.value_col, store::field_length(line));
    if (in.text.empty()) {
      // A new or changed entry needs a title; Ctrl-C still cancels.
      if (line == store::kTitle && !criteria_mode(app) && in.ending_key != keys::kCtrlC) continue;
      // Leaving the line empty also removes a value the entry held before.
      stored(app, line).clear();
      return in.ending_key;
    }
    if (!name_shape(in.text)) continue;
    stored(app, line) = in.text;
    return in.ending_key;
  }
}

// A line typed with the line input and taken as it is.
std::string plain_field(App& app, int line) {
  const app::FieldInfo& f = place(app, line);
  screen::LineInput in = type_value(app, f.row, f.value_col, store::field_length(line));
  stored(app, line) = in.text;
  return in.ending_key;
}

std::string year(App& app, int line) {
  return criteria_mode(app) ? year_range(app) : plain_field(app, line);
}

std::string pick(App& app, int line) {
  // Only Rated takes a range; Category and Awards pick a single code in criteria mode too.
  if (line == store::kRated && criteria_mode(app)) return rated_range(app);
  const app::FieldInfo& f = place(app, line);
  Choice c = pick_list(app, line, f.row, f.value_col, 12);
  // Item 0 means that nothing was chosen and empties the field. Otherwise one code character is
  // stored: item 10 of the categories is "A".
  stored(app, line) = c.item ? std::string(1, app::item_code(c.item)) : "";
  return c.key;
}

std::string star_rating(App& app, int line) {
  if (criteria_mode(app)) return star_rating_range(app);
  const app::FieldInfo& f = place(app, line);
  for (;;) {
    screen::LineInput in = type_value(app, f.row, f.value_col, 1);
    if (star_rating_taken(in.text)) {
      stored(app, line) = in.text;
      return in.ending_key;
    }
    screen::beep(app);
  }
}

// In entry mode a refused value beeps and the field is offered again, whatever key ended it; an
// empty one is stored and ends the line.
std::string minutes(App& app, int line) {
  if (criteria_mode(app)) return minutes_range(app);
  const app::FieldInfo& f = place(app, line);
  for (;;) {
    screen::LineInput in = type_value(app, f.row, f.value_col, store::field_length(line));
    if (minutes_taken(in.text)) {
      stored(app, line) = in.text;
      return in.ending_key;
    }
    screen::beep(app);
  }
}

// Reads single keys: Y or N is taken at once without Return, and that key is also the one
// returned. Other keys beep and the wait goes on.
std::string video(App& app, int line) {
  const app::FieldInfo& f = place(app, line);
  screen::locate(app.screen, f.row, f.value_col);
  screen::show_cursor(app.screen, true);
  for (;;) {
    std::string key = screen::read_key(app);
    if (key == keys::kReturn || key == keys::kEsc || key == keys::kCtrlC) {
      // An answer left from an earlier edit of the line would show a value no longer held.
      stored(app, line).clear();
      write_at(app, f.row, f.value_col, "   ");
      return key;
    }
    if (key == "Y" || key == "N") {
      stored(app, line) = key;
      // "No " carries a blank to cover the last letter of an earlier "Yes".
      write_at(app, f.row, f.value_col, key == "Y" ? "Yes" : "No ");
      return key;
    }
    screen::beep(app);
  }
}

std::string last_seen(App& app, int line) {
  if (criteria_mode(app)) return last_seen_range(app);
  const app::FieldInfo& f = place(app, line);
  DateEntry d = last_seen_date(app, f.row, f.value_col);
  stored(app, line) = d.date;
  // With no date, 20 places are blanked, more than the 8 of a date, so nothing typed or shown
  // there remains.
  if (d.date.empty()) blank_places(app, f.row, f.value_col, 20);
  return d.key;
}

// What one line shows and runs. The table chooses between the two hints, while the edit function
// asks for the mode itself where it matters.
struct LineRule {
  const char* entry_hint;  // nullptr: none
  const char* criteria_hint;
  screen::Role hint_role;
  Edit edit;
};

const char kSearchTime[] = "Entry in fields 1 - 6 greatly decreases search time.";

// Lines 1..13; the description lines 14..22 are plain fields without a hint.
using screen::Role;

// The position is the line number less 1, so rows must stay in the order of the form; a row added
// or moved shifts the rules of the lines after it.
const LineRule kLines[] = {
    {"Entry required", kSearchTime, Role::kHint, text_field},
    {nullptr, kSearchTime, Role::kHint, year},
    {"Director:  last name first", "Director:  last name first", Role::kHint, text_field},
    {nullptr, nullptr, Role::kHint, pick},
    {"Male lead:  last name first", "Male lead:  last name first", Role::kHint, text_field},
    {"Female lead:  last name first", "Female lead:  last name first", Role::kHint, text_field},
    {nullptr, nullptr, Role::kHint, pick},
    {nullptr, nullptr, Role::kHint, pick},
    {"Rating is from 1 to 5 stars", "Rating is from 1 to 5 stars", Role::kValue, star_rating},
    {"Running time in minutes", "E.g., for running time less than 1-1/2 hrs. enter 0 to 90",
     Role::kValue, minutes},
    {"Enter (Y)es or (N)o", "Enter (Y)es or (N)o", Role::kValue, video},
    {nullptr, nullptr, Role::kHint, last_seen},
    {nullptr, nullptr, Role::kHint, plain_field},
};

}  // namespace

// Gives the first reason that applies, worded to follow the name of the value, as in "is empty:
// ...". The line is checked first because the field length is looked up by it.
std::string refusal(int line, std::string_view value) {
  if (line < store::kTitle || line > store::kLastDescription) return "is not a line of the form";
  const std::size_t length = static_cast<std::size_t>(store::field_length(line));
  if (value.size() > length)
    return "is longer than the " + std::to_string(length) + " characters of the field";
  for (char c : value) {
    if (c == '"') return "holds a double quote, which the entry form does not take";
    // Where char is signed, characters above 127 are negative; without the cast they would count
    // as control characters.
    if (static_cast<unsigned char>(c) < 32 || c == 127) return "holds a control character";
  }
  if (line == store::kTitle && value.empty()) return "is empty: an entry needs a title";
  // An empty title has been refused just above; the other names may be empty.
  if (is_name_line(line) && !value.empty() && !name_shape(value))
    return "does not begin as the form takes a name: a letter, then a letter, a blank, \".\" or "
           "\"'\"";
  if (line == store::kStarRating && !star_rating_taken(value))
    return "is not a star rating from 1 to 5";
  if (line == store::kMinutes && !minutes_taken(value))
    return "is not a running time of at least 1 minute";
  return {};
}

// Read from the mode letter at each call, so a change of mode takes effect with the next line
// edited.
bool criteria_mode(const App& app) {
  return app.shell.mode_letter == mode::kSearch || app.shell.mode_letter == mode::kPrint;
}

std::string entry_line_edit(App& app, int line) {
  // Lines outside the form answer as if Return had been pressed and change nothing; this also
  // keeps the table lookups below within bounds.
  if (line < store::kTitle || line > store::kLastDescription) return keys::kReturn;
  // Has to come before the lookup, since kLines has no rows for the description lines.
  if (line >= store::kFirstDescription) return plain_field(app, line);
  const LineRule& rule = kLines[line - 1];
  const char* hint = criteria_mode(app) ? rule.criteria_hint : rule.entry_hint;
  if (hint) show_hint(app, hint, rule.hint_role);
  std::string key = rule.edit(app, line);
  // The ID line shows no hint in either mode, so there is nothing to clear. Lines without a hint
  // in the table are still cleared, because a pick list or the date may have written on that row.
  if (line != store::kId) clear_rows_from(app, kHintRow, 1);
  return key;
}

// Both functions keep a reference to app, so the result must not outlive it. The help is chosen
// when the editor asks, from the mode and line at that time.
screen::FormLines entry_form_lines(App& app) {
  return {[&app](int line) { return entry_line_edit(app, line); },
          [&app](int line) {
            return app.shell.mode_letter == mode::kAdd && line == store::kTitle
                       ? screen::EditingHelp::kCancelOnly
                       : screen::EditingHelp::kDoneOrCancel;
          }};
}

}  // namespace entries
