#include "shell/upward_calls.h"

#include "entries/mark_entry.h"
#include "info/biographies.h"
#include "print/single_entry_print.h"
#include "shell/app.h"
#include "shell/menus.h"

namespace shell {

void fill_upward_calls(App& app) {
  store::UpwardCalls& up = app.upward;
  // The marks belong to the file: given up, it takes them with it.
  up.file_given_up = [&app] { entries::clear_marks(app); };
  up.print_entry = [&app](const store::RecordBuffer& entry, int list_field) {
    print::single_entry_print(app, entry, list_field);
  };
  up.show_biographies = [&app](const store::RecordBuffer& entry) {
    info::show_biographies(app, entry);
  };
  up.index_menu = [&app](bool on_own_screen) {
    if (on_own_screen) app.shell.screen_frame_drawn = false;
    return run_menu(app, MenuId::kIndex);
  };
}

}  // namespace shell
