/*
 * Fills app.upward with feature functions, so that lower layers can call them through App without
 * including these headers.
 */
#include "shell/upward_calls.h"

#include "app/app.h"
#include "info/biographies.h"
#include "print/single_entry_print.h"
#include "shell/menus.h"

namespace shell {

void fill_upward_calls(App& app) {
  app.upward.show_biographies = info::show_biographies;
  app.upward.print_entry = print::single_entry_print;
  app.upward.index_menu = [](App& a) { return run_menu(a, MenuId::kIndex); };
}

}  // namespace shell
