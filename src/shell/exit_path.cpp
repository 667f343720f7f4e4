/*
 * One question decides between giving up the file to choose another and ending the program; the
 * return value alone tells the caller which way was taken.
 */
#include "shell/exit_path.h"

#include "screen/keyboard_input.h"
#include "screen/message_box.h"
#include "screen/prompts.h"
#include "shell/app.h"
#include "shell/choose_file.h"
#include "store/file_access.h"
#include "store/selected_file.h"

namespace shell {

bool exit_path(App& app) {
  screen::MessageBox box =
      screen::message_box(app, {"Do you want to work", "with a different", "data file"});
  // Any answer other than 'Y' takes the leaving path below.
  if (screen::yes_no(app, "") == 'Y') {
    screen::erase_message_box(app, box);
    store::deselect_file(app);
    return true;
  }
  // Comes before the farewell, so the thanks appear only once the close has returned.
  store::close_set(app);
  screen::Screen& s = app.screen;
  screen::set_colour_role(s, screen::Role::kOrdinary);
  screen::clear_screen(s);
  screen::locate(s, 1, 1);
  screen::print(s, "Happy viewing from Quillmark ...");
  screen::locate(s, 3, 40);
  screen::print(s, "Thank you for using " + app.shell.product_title + ".");
  screen::locate(s, 12, 1);
  screen::show_cursor(s, true);
  screen::present(app);
  return false;
}

}  // namespace shell
