/*
 * Changes, deletes or marks the entry at the cursor of the found list and keeps the list and the
 * walk in step with the file. Each action first refuses a read-only file, then reads the record
 * again, so it works on what the file holds now and not on what the screen shows. An edit or
 * deletion also tells the walk about the entry's former links and sets record_changed.
 */
#include "search/entry_changes.h"

#include "entries/change_entry.h"
#include "entries/line_rules.h"
#include "entries/list_line.h"
#include "platform/keys.h"
#include "screen/keyboard_input.h"
#include "screen/prompts.h"
#include "search/browse.h"
#include "search/found_list.h"
#include "search/program.h"
#include "search/walk.h"
#include "store/records.h"
#include "text/text.h"

namespace search {
namespace {

// Fields 1 to 6, from Title to the female lead, are those that have an index.
constexpr int kKeyFields = 6;

// A file open read-only takes no change: the key only beeps.
bool read_only(Program& app) {
  if (app.file.read_only) screen::beep(app);
  return app.file.read_only;
}

// Reads the entry on view again; false, with the screen cleared, when it cannot be read or is
// no longer in use (then nothing may be written for it).
bool read_shown_again(Program& app) {
  int st = store::read_entry(app, item_at_cursor(app.search).entry, app.current);
  if (st == 0 && app.current.status == 1) return true;
  if (st == 0) screen::beep(app);
  clear_view(app);
  return false;
}

// After the editor: Esc saves, Ctrl-C throws the changes away.
bool save_asked(Program& app) {
  screen::Screen& s = app.screen;
  screen::clear_prompt_rows(app);
  screen::locate(s, 24, 21);
  screen::print(s, "<Esc> No more changes, <Ctrl>C to cancel: ");
  screen::show_cursor(s, true);
  for (;;) {
    std::string key = screen::read_key(app);
    if (key == keys::kEsc) return true;
    if (key == keys::kCtrlC) return false;
    screen::beep(app);
  }
}

// After a cancelled edit app.current may hold the changed texts, so the record is read again
// before it is shown.
Go show_again(Program& app) {
  if (!read_shown_again(app)) return Go::kAfterDelete;
  show_entry(app);
  return Go::kCommands;
}

}  // namespace

Go edit_entry(Program& app, screen::EditorStart start) {
  if (read_only(app)) return Go::kCommands;
  if (!read_shown_again(app)) return Go::kAfterDelete;
  // Copied before the editor changes app.current: the old key fields are needed for saving, and
  // the old links for the walk afterwards.
  const store::RecordBuffer before = app.current;
  screen::clear_prompt_rows(app);
  for (int f = 1; f <= kKeyFields; ++f)
    app.entries.kept_key_fields[f] = text::trim_right(before.field[f]);
  std::string key = screen::numbered_line_editor(
      app, start, store::kTitle, store::kLastDescription,
      entries::entry_form_lines(app, {entries::FormMode::kCurrentEntry, app.current}));
  // Ctrl-C in the editor cancels at once, without the second question.
  if (key == keys::kCtrlC || !save_asked(app)) return show_again(app);

  entries::save_changed_entry(app, app.current);
  FoundItem& item = item_at_cursor(app.search);
  // Takes the links from before the save, because saving with changed key fields can give the
  // entry other neighbours.
  entry_left_its_place(app, item.entry, before.next);
  take_values(app.tables, app.search, item, app.current);
  app.search.record_changed = true;
  return Go::kAfterEdit;
}

Go delete_entry(Program& app) {
  if (read_only(app)) return Go::kCommands;
  if (!read_shown_again(app)) return Go::kAfterDelete;
  const store::RecordBuffer before = app.current;
  entries::DeleteAnswer answer = entries::delete_question(app, app.current);
  if (!answer.deleted) {
    // A record that could not be written left the error window on the screen.
    if (answer.key.empty()) show_entry(app);
    return Go::kCommands;
  }
  FoundItem& item = item_at_cursor(app.search);
  entry_left_its_place(app, item.entry, before.next);
  // The item stays in the list with a line that marks it as deleted, so the positions of the other
  // items do not shift.
  item.line = entries::deleted_list_line();
  app.search.record_changed = true;
  app.search.entry_on_screen = false;
  return Go::kAfterDelete;
}

Go toggle_hot_list(Program& app) {
  if (read_only(app)) return Go::kCommands;
  if (!read_shown_again(app)) return Go::kAfterDelete;
  screen::Screen& s = app.screen;
  std::string& hot = app.current.field[store::kHotList];
  const app::FieldInfo& place = app.tables.fields[store::kHotList];
  screen::locate(s, place.row, place.value_col);
  if (text::trim_right(hot) == "Y") {
    hot = "N";
    // Ten spaces cover exactly the ten characters of the Hot List label.
    screen::print(s, std::string(10, ' '));
  } else {
    hot = "Y";
    // The highlight role changes the screen's colours, so the former ones are kept and put back
    // after the label.
    const int fg = s.fg, bg = s.bg;
    screen::set_colour_role(s, screen::Role::kHighlight);
    screen::print(s, " Hot List ");
    s.fg = fg;
    s.bg = bg;
  }
  // The Hot List mark is no key field, so the record is written without telling the walk of a new
  // place.
  entries::write_back(app, app.current);
  return Go::kCommands;
}

}  // namespace search
