/*
 * Draws the entry form in two layers: first the frame, top line and numbered labels, then an
 * entry's values on top. Both layers take their places from app.tables.fields, so a label and its
 * value stay on the same row. The values do not wipe everything below them, so the form has to be
 * drawn afresh before another entry is displayed.
 */
#include "entries/entry_form.h"

#include "entries/program.h"
#include "screen/centre.h"
#include "store/record_layout.h"
#include "text/text.h"

namespace entries {
namespace {

const int kDescriptionRow = 10;

// Prints in whatever colour is selected, so callers set the colour role first.
void write_at(screen::Screen& s, int row, int col, const std::string& t) {
  screen::locate(s, row, col);
  screen::print(s, t);
}

// Pads numbers below 10 with a blank so the dots line up: " 1. Title:" above "13. ID:".
std::string label_text(const app::FieldInfo& f, int field) {
  std::string number = std::to_string(field);
  return (field < 10 ? " " : "") + number + ". " + f.label;
}

}  // namespace

// No blank is written before the number because text::number brings its own: 3 gives "Entry 3 in
// ...".
std::string form_top_line(const Program& app, FormMode mode) {
  const std::string& name = app.file.entry_file_name;
  switch (mode) {
    case FormMode::kAdd:
    case FormMode::kPrint:
      return "Entry #" + text::number(app.entries.number_being_added) + " in " + name;
    case FormMode::kCurrentEntry:
      return "Entry" + text::number(app.entries.current_entry) + " in " + name;
    case FormMode::kFieldOneAtLeast:
      return "At a minimum fill in field 1.";
    case FormMode::kSearch:
      break;
  }
  return "Search for entries in " + name;
}

// Leaves the cursor hidden; entry_display turns it on again when it is done.
void form_screen(Program& app, FormMode mode) {
  screen::Screen& s = app.screen;
  screen::set_colour_role(s, screen::Role::kOrdinary);
  screen::clear_screen(s);
  screen::show_cursor(s, false);
  const std::uint8_t frame = screen::role_attribute(s, screen::Role::kFrame);
  screen::framed_panel(s, frame, 2, frame, 0, 1, 1, 20, 80);
  // 1 + 78 + 1 characters span the panel's 80 columns, the outer two joining its sides. The
  // heading goes over the middle, so it must be drawn after this.
  std::string separator = std::string(1, '\xC7') + std::string(78, '\xC4') + '\xB6';
  screen::coloured_write(s, separator, 0, kDescriptionRow, 1, frame);
  screen::centre_on_screen(s, " Description ", kDescriptionRow, frame);
  screen::centre_on_screen(s, form_top_line(app, mode), 1,
                           screen::role_attribute(s, screen::Role::kTopLine));
  for (int f = store::kTitle; f <= store::kLastDescription; ++f) {
    const app::FieldInfo& info = app.tables.fields[f];
    screen::coloured_write(s, label_text(info, f), 0, info.row, info.label_col, frame);
  }
  screen::set_colour_role(s, screen::Role::kOrdinary);
}

// Each character is one code, so "12" in Awards gives "Oscar, Nomination". A skipped code leaves
// no stray comma, since the separator is added only once a name is there.
std::string code_names(const Program& app, int field, const std::string& codes) {
  std::string names;
  for (char c : codes) {
    std::string_view name = app.tables.code_name(field, c);
    if (name.empty()) continue;  // blank or unknown code
    if (!names.empty()) names += ", ";
    names += name;
  }
  return names;
}

void entry_display(Program& app, const store::RecordBuffer& b) {
  screen::Screen& s = app.screen;
  screen::show_cursor(s, false);
  screen::set_colour_role(s, screen::Role::kValue);
  for (int f = store::kTitle; f <= store::kLastDescription; ++f) {
    const app::FieldInfo& info = app.tables.fields[f];
    const std::string& value = b.field[f];
    std::string shown;
    switch (f) {
      case store::kCategory:
      case store::kAwards:
      case store::kRated:
        // Goes on to the next field without writing, so whatever stands in this place stays.
        if (value.empty()) continue;
        shown = code_names(app, f, value);
        break;
      case store::kVideo: {
        std::string v = text::trim_right(value);
        shown = v == "Y" ? "Yes" : v == "N" ? "No" : "";
        break;
      }
      default:
        shown = text::fit(value, store::field_length(f));
    }
    write_at(s, info.row, info.value_col, shown);
  }
  // The hot list has no label and lies outside the loop above. The saved colours are put back so
  // that the value role is still selected on return.
  if (text::trim_right(b.field[store::kHotList]) == "Y") {
    int fg = s.fg, bg = s.bg;
    screen::set_colour_role(s, screen::Role::kHighlight);
    const app::FieldInfo& hot = app.tables.fields[store::kHotList];
    write_at(s, hot.row, hot.value_col, " Hot List ");
    s.fg = fg;
    s.bg = bg;
  }
  screen::show_cursor(s, true);
}

}  // namespace entries
