#include "shell/menu_tree.h"

#include <string>

#include "entries/add_entries.h"
#include "info/topic_screen.h"
#include "maint/fix.h"
#include "maint/merge.h"
#include "maint/recover.h"
#include "maint/text_export.h"
#include "maint/text_import.h"
#include "print_run/print_choices.h"
#include "screen/keyboard_input.h"
#include "screen/message_box.h"
#include "search/instant_scan.h"
#include "search/search_run.h"
#include "shell/app.h"
#include "shell/choose_file.h"
#include "shell/exit_path.h"
#include "shell/menus.h"
#include "store/selected_file.h"
#include "store/writer_lock.h"

namespace shell {
namespace {

using Action = void (*)(App&);

// An operation of a floor below on the App, of which it takes the part its floor sees.
template <auto operation>
void on_app(App& app) {
  operation(app);
}

void select_file(App& app) {
  shell::choose_file(app, false);
}
void create_file(App& app) {
  shell::choose_file(app, true);
}
// The instructions may have asked for the program disk: the data disk must be back afterwards.
void instructions(App& app) {
  info::instructions(app);
  if (app.file.selected()) store::verify_data_disk(app);
}

// What each choice of the Access menu runs. Items 3, 5 and 7 have none here: they are the loops
// and the exit path below, which the Access menu loop runs itself.
const Action kAccessActions[] = {
    instructions,                  // 1 instructions and product information, then the disk check
    select_file,                   // 2 select a video file
    nullptr,                       // 3 the Main menu loop
    on_app<search::instant_scan>,  // 4 instant scan of video files
    nullptr,                       // 5 the File maintenance loop
    create_file,                   // 6 create a new video file
    nullptr,                       // 7 the exit path
};

// The SEARCH menu's choices: the kind of search and whether the VIEW menu comes first.
struct SearchChoice {
  search::Kind kind;
  bool asks_view;
};
const SearchChoice kSearchChoices[] = {
    {search::Kind::kByFields, true}, {search::Kind::kStar, false},
    {search::Kind::kFreeForm, true}, {search::Kind::kIndex, false},
    {search::Kind::kByNumber, true},
};

// The view a search shows its matches in; false when the user went back with Esc.
bool choose_view(App& app, search::View& view) {
  int choice = run_menu(app, MenuId::kView);
  if (choice > 2) return false;
  view = choice == 1 ? search::View::kEntry : search::View::kList;
  return true;
}

// The SEARCH menu until Esc, or until a search leaves for the Main menu.
void search_menu(App& app) {
  if (app.file.entry_count == 0) {
    store::no_entries_message(app);
    return;
  }
  for (;;) {
    int choice = run_menu(app, MenuId::kSearch);
    if (choice > 5) return;
    const SearchChoice& c = kSearchChoices[choice - 1];
    search::View view = search::View::kList;
    if (c.asks_view && !choose_view(app, view)) continue;
    const search::SearchEnd end = search::run_search(app, c.kind, view);
    // The search drew over the menu screen, which the SEARCH menu draws again.
    app.shell.screen_frame_drawn = false;
    if (end == search::SearchEnd::kMainMenu) return;
  }
}

constexpr int kPrintOrders = 6;  // Print menu items 1..6: by index 1..6
constexpr int kSearchFromPrintItems = 3;

// Items 7..10 of the Print menu, and whether each leaves the menu screen (the last only puts a
// message over it).
struct PrintChoice {
  Action action;
  bool leaves_menu_screen;
};
const PrintChoice kPrintChoices[] = {
    {on_app<print_run::print_marked_entries>, true},
    {on_app<print_run::print_by_number>, true},
    {on_app<print_run::print_blank_forms>, true},
    {on_app<print_run::clear_marked_entries>, false},
};

// By index: the Search-from-Print menu chooses the search whose matches are printed.
void print_by_index(App& app, int order) {
  if (!print_run::can_print_by_index(app, order)) return;
  const int item = run_menu(app, MenuId::kSearchFromPrint);
  if (item > kSearchFromPrintItems) return;
  print_run::print_by_index(app, order, item);
  app.shell.screen_frame_drawn = false;
}

// The Print menu until Esc.
void print_menu(App& app) {
  for (;;) {
    const int choice = run_menu(app, MenuId::kPrint);
    if (choice > kPrintOrders + static_cast<int>(std::size(kPrintChoices))) return;
    print_run::start_choice(app);
    if (choice <= kPrintOrders) {
      print_by_index(app, choice);
      continue;
    }
    const PrintChoice& c = kPrintChoices[choice - kPrintOrders - 1];
    c.action(app);
    if (c.leaves_menu_screen) app.shell.screen_frame_drawn = false;
  }
}

// A choice that writes the video file, which a file open read-only refuses.
struct Choice {
  Action action;
  bool writes;
};

const Choice kMainActions[] = {
    {search_menu, false},                       // 1 search, edit, delete
    {on_app<entries::add_entries>, true},       // 2 add
    {print_menu, false},                        // 3 print
    {on_app<info::supplementary_info>, false},  // 4 supplementary information
};

void import_backslash_text(App& app) {
  maint::import_text_file(app, maint::TextFormat::kBackslash);
}
void import_standard_text(App& app) {
  maint::import_text_file(app, maint::TextFormat::kStandard);
}

const Choice kFileMaintenanceActions[] = {
    {on_app<maint::recover_lost_data>, true},  // 1 recover lost data
    {on_app<maint::fix_damaged_file>, true},   // 2 fix a damaged file
    {on_app<maint::merge_video_file>, true},   // 3 merge
    {on_app<maint::export_text_file>, false},  // 4 create a text file
    {import_backslash_text, true},             // 5 import a backslash text file
    {import_standard_text, true},              // 6 import a standard text file
};

// Choosing a video file, after the exit path's Y as after " Select a video file ".
const Action kSelectFile = select_file;

constexpr int kMainMenuItem = 3;
constexpr int kFileMaintenanceItem = 5;
constexpr int kExitItem = 7;

// Runs an operation; the screen it leaves is not the menu screen any more, so the menu it
// returns to draws its whole screen again.
void run(App& app, Action action) {
  action(app);
  app.shell.screen_frame_drawn = false;
}

void run(App& app, const Choice& choice) {
  if (choice.writes && store::refuse_writing(app)) return;
  run(app, choice.action);
}

}  // namespace

void must_select_message(App& app) {
  screen::message_and_key(app, {"You must first", "select a file.", "Press any key: "});
}

void access_menu_loop(App& app) {
  for (;;) {
    app.shell.menu_drawn[MenuId::kFileMaintenance] = false;
    app.shell.menu_drawn[MenuId::kAccess] = false;
    if (!app.file.selected()) {
      app.file.entry_count = 0;
      app.entries.number_of_marks = 0;
    }
    int choice = run_menu(app, MenuId::kAccess);
    while (choice > kExitItem) {  // Esc never leaves this menu
      screen::beep(app);
      choice = run_menu(app, MenuId::kAccess, kExitItem);
    }
    if ((choice == kMainMenuItem || choice == kFileMaintenanceItem) && !app.file.selected()) {
      must_select_message(app);
      continue;
    }
    switch (choice) {
      case kMainMenuItem:
        main_menu_loop(app);
        break;
      case kFileMaintenanceItem:
        file_maintenance_loop(app);
        break;
      case kExitItem:
        if (!exit_path(app)) return;
        run(app, kSelectFile);
        break;
      default:
        run(app, kAccessActions[choice - 1]);
    }
  }
}

void main_menu_loop(App& app) {
  while (app.file.selected()) {
    for (MenuId m : {MenuId::kPrint, MenuId::kMain, MenuId::kIndex, MenuId::kSearch})
      app.shell.menu_drawn[m] = false;
    int choice = run_menu(app, MenuId::kMain);
    if (choice > 4) return;
    run(app, kMainActions[choice - 1]);
  }
}

void file_maintenance_loop(App& app) {
  app.shell.file_maint_choice = 1;
  // A repair that could not open the files again gives the file up.
  while (app.file.selected()) {
    int choice = run_menu(app, MenuId::kFileMaintenance, app.shell.file_maint_choice);
    if (choice > 6) return;
    app.shell.file_maint_choice = choice;
    run(app, kFileMaintenanceActions[choice - 1]);
  }
}

}  // namespace shell
