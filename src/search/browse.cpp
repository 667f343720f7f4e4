/*
 * Moves the cursor through the found list for the Entry view and answers with a Go value that
 * tells the caller which step follows. Both directions read the record into app.current first and
 * show it only when its status is 1, so show_entry relies on the read its caller has just made.
 * The flag entry_on_screen is set there, cleared by clear_view, and decides the answer at the end
 * of a sorted list.
 */
#include "search/browse.h"

#include "entries/entry_form.h"
#include "screen/keyboard_input.h"
#include "screen/prompts.h"
#include "search/found_list.h"
#include "search/program.h"
#include "search/star_search.h"
#include "store/entry_record.h"

namespace search {
namespace {

// Reads the entry at the cursor; 0 when read, and then app.current.status tells a deleted one.
int read_item(Program& app) {
  return store::read_entry(app, item_at_cursor(app.search).entry, app.current);
}

}  // namespace

void show_entry(Program& app) {
  State& st = app.search;
  app.entries.current_entry = item_at_cursor(st).entry;
  entries::form_screen(app, entries::FormMode::kCurrentEntry);
  entries::entry_display(app, app.current);
  st.entry_on_screen = true;
}

void clear_view(Program& app) {
  screen::set_colour_role(app.screen, screen::Role::kOrdinary);
  screen::clear_screen(app.screen);
  app.search.entry_on_screen = false;
}

Go nothing_found(Program& app) {
  screen::Screen& s = app.screen;
  screen::beep(app);
  end_second_pass_heading(app);
  // Both rows: the searching lines stood there, and the question is shorter than they are.
  screen::clear_prompt_rows(app);
  screen::locate(s, 24, 21);
  screen::print(s, "Entry not found. Do you wish to");
  screen::locate(s, 25, 21);
  if (screen::yes_no(app, "reenter search criteria") == 'Y') {
    screen::clear_prompt_rows(app);
    return Go::kChangeSearch;
  }
  clear_view(app);
  return Go::kMainMenu;
}

Go back(Program& app) {
  State& st = app.search;
  for (;;) {
    --st.cursor;
    if (read_item(app) != 0) break;
    if (app.current.status == 1) {
      show_entry(app);
      return Go::kCommands;
    }
    // Item 1 has been tried as well: from cursor 3 with items 2 and 1 deleted, the loop reads 2,
    // then 1, and ends here.
    if (st.cursor <= 1) break;
  }
  clear_view(app);
  return Go::kAfterDelete;
}

Go forward(Program& app) {
  State& st = app.search;
  for (;;) {
    if (on_last_item(st)) {
      // Only an unsorted list goes on with the walk from here; in a sorted one the last item is
      // the end.
      if (!st.sorted) return Go::kWalk;
      screen::beep(app);
      return st.entry_on_screen ? Go::kCommands : Go::kAfterDelete;
    }
    ++st.cursor;
    if (read_item(app) != 0) return Go::kSearchMenu;
    if (app.current.status == 1) {
      show_entry(app);
      return Go::kCommands;
    }
  }
}

}  // namespace search
