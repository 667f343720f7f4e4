/*
 * Lets the user turn the indexes of a data file on or off, and tells when an index is not in use.
 * The selection starts with all six on and flips the flags in app.file.index_on at each key,
 * redrawing only the status that changed, until Return is pressed. Nothing here writes the flags
 * to disk.
 */
#include "store/index_selection.h"

#include <string>

#include "platform/keys.h"
#include "screen/centre.h"
#include "screen/keyboard_input.h"
#include "screen/message_box.h"
#include "store/program.h"

namespace store {
namespace {

// Gives rows 6, 8 and so on to 16 for indexes 1 to 6, between the column heads in row 4 and the
// note in row 19.
int status_row(int index) {
  return 2 * index + 4;
}

void write_at(Program& app, int row, int col, const std::string& text) {
  screen::locate(app.screen, row, col);
  screen::print(app.screen, text);
}

}  // namespace

void index_selection(Program& app) {
  screen::Screen& s = app.screen;
  screen::set_colour_role(s, screen::Role::kOrdinary);
  screen::clear_screen(s);
  screen::show_cursor(s, false);
  screen::centre_on_screen(s, "INDEX SELECTION", 1,
                           screen::role_attribute(s, screen::Role::kNotice));
  screen::set_colour_role(s, screen::Role::kOrdinary);
  for (int i = 1; i <= kIndexes; ++i) app.file.index_on[i] = 1;

  write_at(app, 4, 17, "Index");
  write_at(app, 4, 58, "Status");
  for (int k = 1; k <= kIndexes; ++k) {
    write_at(app, status_row(k), 10, std::to_string(k) + ".");
    write_at(app, status_row(k), 15, app.tables.order_names[k]);
    write_at(app, status_row(k), 60, "ON");
  }
  write_at(app, 19, 10, "Default setting assumes all indexes are on.  The Title");
  write_at(app, 20, 10, "index must remain on.");

  for (;;) {
    write_at(app, 23, 10,
             "Press 1 -" + std::string(" 6") + " to turn indexes off or on, <Return> when OK: ");
    screen::show_cursor(s, true);
    std::string key = screen::read_key(app);
    screen::show_cursor(s, false);
    if (key == keys::kReturn) return;
    // The length is tested first, so key[0] is read only from a key of one character. A 1 beeps
    // like any wrong key, which keeps the Title index on.
    if (key.size() != 1 || key[0] < '2' || key[0] > '6') {
      screen::beep(app);
      continue;
    }
    int k = key[0] - '0';
    app.file.index_on[k] = app.file.index_on[k] ? 0 : 1;
    // The blank after ON covers the last letter of an earlier OFF.
    write_at(app, status_row(k), 60, app.file.index_on[k] ? "ON " : "OFF");
  }
}

void index_off_message(Program& app, int index) {
  screen::message_and_key(app, {"The " + app.tables.order_names[index] + " index",
                                "is not used in this", "data file.", "Press any key: "});
}

}  // namespace store
