/*
 * Runs the Entry view as a small state machine: each step returns a Go value, and entry_view loops
 * on it until one stands for a way out. The walk step puts a match in app.current and shows it;
 * the prompt steps read one key and look it up in the command table for that state. Commands share
 * app.current and app.search, whose found list and cursor serve Back and Forward.
 */
#include "search/entry_view.h"

#include <string>

#include "entries/mark_entry.h"
#include "platform/keys.h"
#include "screen/keyboard_input.h"
#include "screen/prompts.h"
#include "search/browse.h"
#include "search/entry_changes.h"
#include "search/found_list.h"
#include "search/program.h"
#include "search/walk.h"
#include "store/file_access.h"
#include "text/text.h"

namespace search {
namespace {

using Action = Go (*)(Program&, Go here);

// The action receives the state it was called from, so a command that leaves the view where it is,
// such as mark, can return it and serve several tables.
struct Command {
  const char* key;
  Action act;
};

// The two lines of a command prompt and where they start.
struct Prompt {
  int col;
  std::string row24, row25;
};

// The biographies may have asked for the program disk: the video file is opened again before
// the entry comes back, and given up when it cannot be.
Go biographies(Program& app, Go here) {
  if (!app.upward.show_biographies) {
    screen::beep(app);
    return here;
  }
  app.upward.show_biographies(app.current);
  if (store::reopen_set(app) != 0) return Go::kMainMenu;
  // The biographies use the screen themselves, so the entry has to be drawn again before its
  // commands are offered.
  show_entry(app);
  return here;
}
// The single-entry print comes through the call the shell fills in; without it P beeps.
Go print_entry(Program& app, Go here) {
  if (!app.upward.print_entry) {
    screen::beep(app);
    return here;
  }
  app.upward.print_entry(app.current, layout_field(app.tables, app.search));
  return here;
}
// The state passed in is ignored here and in the next few actions, because the called function
// decides what comes next: a deletion or an entry no longer in use must not lead back to the full
// commands.
Go edit_lines(Program& app, Go) {
  return edit_entry(app, screen::EditorStart::kLineNumbersOnly);
}
Go edit_all(Program& app, Go) {
  return edit_entry(app, screen::EditorStart::kWalkFromLine2);
}
Go remove(Program& app, Go) {
  return delete_entry(app);
}
Go hot_list(Program& app, Go) {
  return toggle_hot_list(app);
}
Go mark(Program& app, Go here) {
  entries::mark_entry(app);
  return here;
}
Go on(Program& app, Go) {
  return forward(app);
}
// Back, but not from the first item: the commands again, after a beep where an entry is on
// view, on a cleared screen where none is.
Go back_from(Program& app, Go here) {
  // The cursor counts from 1, so at 1 there is no earlier item to go to.
  if (app.search.cursor > 1) return back(app);
  if (here == Go::kAfterDelete) {
    clear_view(app);
  } else {
    screen::beep(app);
  }
  return here;
}
Go change(Program& app, Go) {
  screen::clear_prompt_rows(app);
  return Go::kChangeSearch;
}
Go leave(Program&, Go) {
  return Go::kMainMenu;
}
Go to_list(Program&, Go) {
  return Go::kListView;
}

const Command kEntryCommands[] = {
    {"E", edit_lines}, {"Z", edit_all}, {"D", remove},    {"F", on},
    {"M", mark},       {"\x1b", leave}, {"B", back_from}, {"I", biographies},
    {"C", change},     {"H", hot_list}, {"L", to_list},   {"P", print_entry},
};
// Edit, delete and the Hot List are not offered here; their keys only beep.
const Command kAfterEditCommands[] = {
    {"\x1b", leave}, {"C", change}, {"M", mark}, {"F", on}, {"B", back_from}, {"P", print_entry},
};
// No entry is on view in this state, so the commands that need one, such as M and P, are left out.
const Command kAfterDeleteCommands[] = {
    {"F", on},
    {"B", back_from},
    {"C", change},
    {"\x1b", leave},
};

Prompt entry_prompt(const Program& app) {
  // The stored field may carry trailing blanks, so it is trimmed before the comparison.
  const bool hot = text::trim_right(app.current.field[store::kHotList]) == "Y";
  return {5,
          std::string("(E)dit, (D)elete, (P)rint, (M)ark, B(I)ography, ") +
              (hot ? "Remove from (H)ot list" : "Add to (H)ot list"),
          "(L)ist view, (B)ack, (F)orward, (C)hange search, <Esc> to main menu: "};
}

std::string ask(Program& app, const Prompt& p) {
  screen::Screen& s = app.screen;
  screen::clear_prompt_rows(app);
  screen::set_colour_role(s, screen::Role::kOrdinary);
  screen::locate(s, 24, p.col);
  screen::print(s, p.row24);
  screen::locate(s, 25, p.col);
  screen::print(s, p.row25);
  screen::show_cursor(s, true);
  return screen::read_key(app);
}

// N is taken from the table itself, so a command can be added without keeping a count. An unknown
// key beeps and returns the same state, which makes entry_view ask again.
template <std::size_t N>
Go dispatch(Program& app, const Command (&commands)[N], const std::string& key, Go here) {
  for (const Command& c : commands)
    if (key == c.key) return c.act(app, here);
  screen::beep(app);
  return here;
}

// The prompt is built anew on each pass, so after H it names the opposite Hot List action.
Go entry_commands(Program& app) {
  return dispatch(app, kEntryCommands, ask(app, entry_prompt(app)), Go::kCommands);
}

Go after_edit_commands(Program& app) {
  // The key is read first and the rows cleared before the command runs, so that nothing the
  // command prints is wiped.
  std::string key = ask(
      app, {21, "(P)rint, (M)ark, (B)ack, (F)orward,", "(C)hange Search, <Esc> to main menu: "});
  screen::locate(app.screen, 23, 1);
  screen::clear_rows(app, 2);
  return dispatch(app, kAfterEditCommands, key, Go::kAfterEdit);
}

Go after_delete_commands(Program& app) {
  return dispatch(app, kAfterDeleteCommands,
                  ask(app, {17, "(B)ack, (F)orward, (C)hange search,", "<Esc> to main menu: "}),
                  Go::kAfterDelete);
}

Go end_of_search(Program& app) {
  State& st = app.search;
  // Set before the test for an empty list, so the search counts as complete whether or not
  // anything was found.
  st.complete = true;
  if (st.found.empty()) return nothing_found(app);
  screen::Screen& s = app.screen;
  for (;;) {
    screen::beep(app);
    clear_view(app);
    screen::locate(s, 24, 21);
    screen::print(s, "Entry not found. Choices: (B)ack,");
    screen::locate(s, 25, 21);
    screen::print(s, "(C)hange search, (M)ain menu: ");
    screen::show_cursor(s, true);
    std::string key = screen::read_key(app);
    if (key == "C") return Go::kChangeSearch;
    if (key == "M") return Go::kMainMenu;
    // With four items found the cursor becomes 5, so that Back starts from the fourth. Any key
    // other than C, M or B goes round the loop and beeps again.
    if (key == "B") {
      // One step back from just past the end of the found list.
      st.cursor = static_cast<int>(st.found.size()) + 1;
      return back(app);
    }
  }
}

Go walk_step(Program& app) {
  WalkStop stop = walk_on(app);
  switch (stop.end) {
    case WalkEnd::kMatch:
      // The entry must be in app.current before the commands run, as the prompt, print and
      // biographies read it from there.
      app.current = std::move(stop.entry);
      show_entry(app);
      return Go::kCommands;
    case WalkEnd::kEscape:
      // Nothing found yet: the criteria again; else the walk waits for Forward.
      if (app.search.found.empty()) return Go::kChangeSearch;
      // After a deletion no entry is on the screen, so Esc must bring the shorter after-delete
      // commands instead of the full set.
      return app.search.entry_on_screen ? Go::kCommands : Go::kAfterDelete;
    // A damaged chain ends here too, and what was found before it stays in the list.
    case WalkEnd::kReadError:
      return Go::kSearchMenu;
    case WalkEnd::kEnd:
      break;
  }
  return end_of_search(app);
}

}  // namespace

Leave entry_view(Program& app, Go start) {
  // Each Go value needs a case here: one without would leave g unchanged and the loop would never
  // end.
  for (Go g = start;;) {
    switch (g) {
      case Go::kWalk:
        g = walk_step(app);
        break;
      case Go::kCommands:
        g = entry_commands(app);
        break;
      case Go::kAfterEdit:
        g = after_edit_commands(app);
        break;
      case Go::kAfterDelete:
        g = after_delete_commands(app);
        break;
      case Go::kListView:
        return Leave::kListView;
      case Go::kMainMenu:
        return Leave::kMainMenu;
      case Go::kSearchMenu:
        return Leave::kSearchMenu;
      case Go::kChangeSearch:
        return Leave::kChangeSearch;
    }
  }
}

}  // namespace search
