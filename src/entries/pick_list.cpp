#include "entries/pick_list.h"

#include <algorithm>
#include <vector>

#include "entries/field_input.h"
#include "entries/program.h"
#include "platform/keys.h"
#include "screen/keyboard_input.h"

namespace entries {
namespace {

// "(code) name, " for each item; an item that would end past column 78 starts the next row, so
// no choice is ever split between rows.
void show_choices(Program& app, const std::vector<std::string>& list, int row) {
  screen::Screen& s = app.screen;
  screen::locate(s, row, 1);
  int width = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    int places = static_cast<int>(list[i].size()) + 6;
    width += places;
    if (width > 78 && i > 0) {
      screen::locate(s, s.cursor_row + 1, 1);
      width = places;
    }
    screen::print(s, std::string("(") + app::item_code(static_cast<int>(i) + 1) + ") " + list[i]);
    if (i + 1 < list.size()) screen::print(s, ", ");
  }
}

int item_of_key(const std::string& key) {
  if (key.size() != 1) return 0;
  char c = key[0];
  if (c >= '1' && c <= '9') return c - '0';
  // Letters go on from the digits: A is 65, so it gives item 10, and Z gives 35.
  if (c >= 'A' && c <= 'Z') return c - 55;
  return 0;
}

}  // namespace

Choice pick_list(Program& app, int field, int row, int col, int blank, std::string_view shown) {
  const std::vector<std::string>& list = app.tables.value_list(field);
  show_choices(app, list, field == store::kCategory ? 21 : 22);
  blank_places(app, row, col, blank);
  if (!shown.empty()) {
    write_at(app, row, col, shown);
    screen::locate(app.screen, row, col);
  }
  screen::show_cursor(app.screen, true);

  Choice choice;
  for (;;) {
    std::string key = screen::read_key(app);
    if (key == keys::kReturn || key == keys::kEsc || key == keys::kCtrlC) {
      choice.key = key;
      break;
    }
    if (!shown.empty() && (key == keys::kBackspace || key == keys::kDel)) {
      blank_places(app, row, col, std::max<int>(blank, static_cast<int>(shown.size())));
      shown = {};
      choice.changed = true;
      continue;
    }
    int item = item_of_key(key);
    if (item < 1 || item > static_cast<int>(list.size())) continue;
    choice = {item, key, true};
    // What was shown can be longer than the places the line has: none of it may stay.
    blank_places(app, row, col, std::max<int>(blank, static_cast<int>(shown.size())));
    write_at(app, row, col, list[item - 1]);
    break;
  }
  clear_rows_from(app, 21, 4);
  write_at(app, 25, 1, std::string(79, ' '));
  return choice;
}

}  // namespace entries
