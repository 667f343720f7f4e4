#include "entries/line_rules.h"

#include "entries/criteria_ranges.h"
#include "entries/entry_form.h"
#include "entries/field_input.h"
#include "entries/last_seen_date.h"
#include "entries/pick_list.h"
#include "entries/program.h"
#include "platform/keys.h"
#include "screen/keyboard_input.h"
#include "store/record_layout.h"
#include "text/text.h"

namespace entries {
namespace {

using Edit = std::string (*)(Program&, const FormEdit&, int line);

const app::FieldInfo& place(const Program& app, int line) {
  return app.tables.fields[line];
}
std::string& stored(const FormEdit& form, int line) {
  return form.entry.field[line];
}
// An entry on view being changed: its lines start from what is stored.
bool editing_stored(const FormEdit& form) {
  return form.mode == FormMode::kCurrentEntry;
}
bool criteria(const FormEdit& form) {
  return criteria_mode(form.mode);
}
// In criteria mode the ranged lines take a range.
std::string range(Program& app, const FormEdit& form, int line) {
  return range_line(app, line, form.entry, *form.ranges);
}

// A title or name may begin with any character but a blank ("2001: A Space Odyssey", "(500)
// Days of Summer", "M*A*S*H"); keys that do not begin with a letter have their slots.
bool name_shape(std::string_view t) {
  return t.empty() || t[0] != ' ';
}

bool year_taken(std::string_view t) {
  if (t.empty()) return true;
  if (t.size() != 4 || t.find_first_not_of("0123456789") != std::string_view::npos) return false;
  return t[0] == '1' || t[0] == '2';
}

bool star_rating_taken(std::string_view t) {
  return t.empty() || (t.size() == 1 && t[0] >= '1' && t[0] <= '5');
}

// A number of minutes: digits only, so that "9x" is not taken as 9.
bool minutes_taken(std::string_view t) {
  if (t.empty()) return true;
  return t.find_first_not_of("0123456789") == std::string_view::npos && text::value(t) >= 1;
}

bool is_name_line(int line) {
  return line == store::kTitle || line == store::kDirector || line == store::kMaleLead ||
         line == store::kFemaleLead;
}

// Why the form does not take the text typed on a line, for the hint row; empty when it does.
using Check = std::string (*)(int line, std::string_view t);

std::string no_check(int, std::string_view) {
  return {};
}
std::string name_check(int line, std::string_view t) {
  if (name_shape(t)) return {};
  return line == store::kTitle ? "A title cannot start with a blank"
                               : "A name cannot start with a blank";
}
std::string year_check(int, std::string_view t) {
  return year_taken(t) ? "" : "The year has four digits, from 1000 to 2999";
}
std::string star_rating_check(int, std::string_view t) {
  return star_rating_taken(t) ? "" : "The star rating is a number from 1 to 5";
}
std::string minutes_check(int, std::string_view t) {
  return minutes_taken(t) ? "" : "The running time is a number of minutes, at least 1";
}

// A line typed with the line input and checked. A changed entry's line starts from its stored
// text, and one left as it was keeps the stored value as it is, whatever it holds. A refused
// text says why on the hint row (with a beep where `beeps`) and is offered again as typed. A
// Ctrl-C on a refused text is refused too, once: the text offered again still fails, so a
// second Ctrl-C cancels without storing it, or the user could not leave the line but by
// typing a value the form takes.
std::string typed_line(Program& app, const FormEdit& form, int line, int length, Check check,
                       bool beeps = false) {
  const app::FieldInfo& f = place(app, line);
  const bool from_stored = editing_stored(form);
  const std::string kept = text::trim_right(stored(form, line));
  std::string start = from_stored ? kept : "";
  bool typed_again = false;
  bool refused = false;
  for (;;) {
    screen::LineInput in = from_stored || typed_again
                               ? edit_value(app, f.row, f.value_col, length, start)
                               : type_value(app, f.row, f.value_col, length);
    if (from_stored && in.text == kept) return in.ending_key;
    if (in.text.empty() && line == store::kTitle && !criteria(form)) {
      // A new or changed entry needs a title; Ctrl-C still cancels.
      if (in.ending_key == keys::kCtrlC) {
        stored(form, line).clear();
        return in.ending_key;
      }
      start.clear();
      typed_again = true;
      continue;
    }
    const std::string why = check(line, in.text);
    if (why.empty()) {
      stored(form, line) = in.text;
      return in.ending_key;
    }
    if (refused && in.ending_key == keys::kCtrlC) return in.ending_key;
    if (beeps) screen::beep(app);
    refuse(app, why);
    start = in.text;
    typed_again = true;
    refused = true;
  }
}

std::string text_field(Program& app, const FormEdit& form, int line) {
  return typed_line(app, form, line, store::field_length(line), name_check);
}

// A line typed with the line input and taken as it is.
std::string plain_field(Program& app, const FormEdit& form, int line) {
  return typed_line(app, form, line, store::field_length(line), no_check);
}

std::string year(Program& app, const FormEdit& form, int line) {
  if (criteria(form)) return range(app, form, line);
  return typed_line(app, form, line, store::field_length(line), year_check);
}

// The item a stored code names, shown at the start of a changed entry's pick list.
std::string stored_choice(Program& app, const FormEdit& form, int line) {
  return editing_stored(form) ? code_names(app, line, text::trim_right(stored(form, line))) : "";
}

std::string pick(Program& app, const FormEdit& form, int line) {
  if (line == store::kRated && criteria(form)) return range(app, form, line);
  const app::FieldInfo& f = place(app, line);
  Choice c = pick_list(app, line, f.row, f.value_col, 12, stored_choice(app, form, line));
  if (c.changed || !editing_stored(form))
    stored(form, line) = c.item ? std::string(1, app::item_code(c.item)) : "";
  return c.key;
}

std::string star_rating(Program& app, const FormEdit& form, int line) {
  if (criteria(form)) return range(app, form, line);
  return typed_line(app, form, line, 1, star_rating_check, true);
}

std::string minutes(Program& app, const FormEdit& form, int line) {
  if (criteria(form)) return range(app, form, line);
  return typed_line(app, form, line, store::field_length(line), minutes_check, true);
}

// One key: Y or N. Return, Esc and Ctrl-C leave the field empty, or on a changed entry as it
// is stored, which Backspace empties.
std::string video(Program& app, const FormEdit& form, int line) {
  const app::FieldInfo& f = place(app, line);
  const bool from_stored = editing_stored(form);
  if (from_stored) {
    const std::string v = text::trim_right(stored(form, line));
    write_at(app, f.row, f.value_col, v == "Y" ? "Yes" : v == "N" ? "No " : "   ");
  }
  screen::locate(app.screen, f.row, f.value_col);
  screen::show_cursor(app.screen, true);
  for (;;) {
    std::string key = screen::read_key(app);
    if (key == keys::kReturn || key == keys::kEsc || key == keys::kCtrlC) {
      if (from_stored) return key;
      // An answer left from an earlier edit of the line would show a value no longer held.
      stored(form, line).clear();
      write_at(app, f.row, f.value_col, "   ");
      return key;
    }
    if (key == "Y" || key == "N") {
      stored(form, line) = key;
      write_at(app, f.row, f.value_col, key == "Y" ? "Yes" : "No ");
      return key;
    }
    if (from_stored && (key == keys::kBackspace || key == keys::kDel)) {
      stored(form, line).clear();
      write_at(app, f.row, f.value_col, "   ");
      screen::locate(app.screen, f.row, f.value_col);
      continue;
    }
    screen::beep(app);
  }
}

std::string last_seen(Program& app, const FormEdit& form, int line) {
  if (criteria(form)) return range(app, form, line);
  const app::FieldInfo& f = place(app, line);
  const std::string kept = editing_stored(form) ? text::trim_right(stored(form, line)) : "";
  DateEntry d = last_seen_date(app, f.row, f.value_col, kept);
  stored(form, line) = d.date;
  if (d.date.empty()) blank_places(app, f.row, f.value_col, 20);
  return d.key;
}

struct LineRule {
  const char* entry_hint;  // nullptr: none
  const char* criteria_hint;
  screen::Role hint_role;
  Edit edit;
};

const char kSearchTime[] = "Entry in fields 1 - 6 greatly decreases search time.";

// Lines 1..13; the description lines 14..22 are plain fields without a hint.
using screen::Role;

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

std::string refusal(int line, std::string_view value) {
  if (line < store::kTitle || line > store::kLastDescription) return "is not a line of the form";
  const std::size_t length = static_cast<std::size_t>(store::field_length(line));
  if (value.size() > length)
    return "is longer than the " + std::to_string(length) + " characters of the field";
  for (char c : value) {
    if (c == '"') return "holds a double quote, which the entry form does not take";
    if (static_cast<unsigned char>(c) < 32 || c == 127) return "holds a control character";
  }
  if (line == store::kTitle && value.empty()) return "is empty: an entry needs a title";
  if (is_name_line(line) && !name_shape(value))
    return "begins with a blank, which the entry form does not take";
  if (line == store::kStarRating && !star_rating_taken(value))
    return "is not a star rating from 1 to 5";
  if (line == store::kMinutes && !minutes_taken(value))
    return "is not a running time of at least 1 minute";
  return {};
}

std::string entry_line_edit(Program& app, const FormEdit& form, int line) {
  if (line < store::kTitle || line > store::kLastDescription) return keys::kReturn;
  if (line >= store::kFirstDescription) return plain_field(app, form, line);
  const LineRule& rule = kLines[line - 1];
  const char* hint = criteria(form) ? rule.criteria_hint : rule.entry_hint;
  if (hint) show_hint(app, hint, rule.hint_role);
  std::string key = rule.edit(app, form, line);
  if (line != store::kId) clear_rows_from(app, kHintRow, 1);
  return key;
}

screen::FormLines entry_form_lines(Program& app, const FormEdit& form) {
  return {[&app, form](int line) { return entry_line_edit(app, form, line); },
          [form](int line) {
            return form.mode == FormMode::kAdd && line == store::kTitle
                       ? screen::EditingHelp::kCancelOnly
                       : screen::EditingHelp::kDoneOrCancel;
          }};
}

}  // namespace entries
