#include "shell/create_file.h"

#include <algorithm>

#include "platform/keys.h"
#include "print/printer_settings.h"
#include "screen/centre.h"
#include "screen/heading.h"
#include "screen/keyboard_input.h"
#include "screen/prompts.h"
#include "shell/app.h"
#include "shell/choose_file.h"
#include "shell/writer_claim.h"
#include "store/drive_question.h"
#include "store/empty_indexes.h"
#include "store/file_access.h"
#include "store/file_list.h"
#include "store/file_set.h"
#include "store/index_selection.h"
#include "store/name_file.h"
#include "store/new_file_name.h"
#include "store/own_files.h"
#include "store/selected_file.h"
#include "text/text.h"

namespace shell {
namespace {

// "Press 'C' to continue ...": true for C.
bool continue_question(App& app, const std::string& prefix) {
  screen::Screen& s = app.screen;
  std::uint8_t notice = screen::role_attribute(s, screen::Role::kNotice);
  screen::centre_on_screen(s, "Data disk in Drive " + prefix + " must have been formatted.", 18,
                           notice);
  // A bare drive such as "A:" has two characters; a longer prefix such as "B:\FILMS\" names a
  // subdirectory too.
  if (prefix.size() > 2)
    screen::centre_on_screen(s, "Subdirectory " + prefix + " must have been created.", 19, notice);
  screen::centre_on_screen(
      s, "Press 'C' to continue the file creation procedure, or <Esc> to cancel: ", 21,
      screen::set_colour_role(s, screen::Role::kOrdinary));
  screen::locate(s, 21, 77);
  screen::show_cursor(s, true);
  std::string key = screen::read_key(app);
  screen::show_cursor(s, false);
  // A key other than "C" cancels at once, not just Esc; create_question keeps waiting instead.
  return key == "C";
}

// "Press <Return> to create ...": true for Return, false for Esc; other keys are ignored.
bool create_question(App& app) {
  screen::Screen& s = app.screen;
  screen::locate(s, 23, 1);
  screen::clear_rows(app, 1);
  screen::centre_on_screen(s,
                           "Press <Return> to create the " + std::string(store::kVideoFiles.word) +
                               " file, or <Esc> to cancel: ",
                           23, screen::set_colour_role(s, screen::Role::kPrompt));
  screen::locate(s, 23, 71);
  screen::show_cursor(s, true);
  std::string key;
  do {
    key = screen::read_key(app);
  } while (key != keys::kReturn && key != keys::kEsc);
  screen::show_cursor(s, false);
  screen::set_colour_role(s, screen::Role::kOrdinary);
  return key == keys::kReturn;
}

void creation_screen(App& app) {
  screen::Screen& s = app.screen;
  screen::set_colour_role(s, screen::Role::kOrdinary);
  screen::clear_screen(s);
  screen::screen_frame(app);
  screen::screen_heading(app, app.shell.product_title);
  screen::centre_on_screen(s, app.file.title, 8, screen::role_attribute(s, screen::Role::kFrame));
  screen::centre_on_screen(s, " Video file creation in progress ", 12,
                           screen::role_attribute(s, screen::Role::kNotice));
  screen::centre_on_screen(s, "Please wait ...", 15,
                           screen::role_attribute(s, screen::Role::kOrdinary));
  // This screen waits for no key, so it is presented here, before the disk work begins.
  screen::present(app);
}

// The entry, pointer and available-entries files, left open (empty).
int create_data_files(App& app) {
  store::VideoFile& f = app.file;
  int status = 0;
  // Each handle goes straight into app.file, so that close_set can find the ones already open when
  // a later file fails.
  for (auto [path, handle] : {std::pair{store::entry_file_path(f), &f.entry_handle},
                              std::pair{store::pointer_file_path(f), &f.pointer_handle},
                              std::pair{store::available_file_path(f), &f.available_handle}}) {
    status =
        store::open_file(app, path, platform::kModeCreate, platform::kAccessReadWrite, *handle);
    if (status != 0) break;
  }
  return status;
}

// The facts and printer setup files, and last the name file, which makes the set a video file
// that the file lists show.
int create_name_files(App& app) {
  const store::VideoFile& f = app.file;
  int status = store::write_whole_file(app, store::facts_file_path(f), " 0\r\n");
  if (status == 0)
    status = store::write_whole_file(app, store::printer_file_path(f),
                                     print::setup_file_text_at_creation(app));
  if (status == 0) status = store::write_name_file(app);
  return status;
}

// The name file comes last, so that a creation given up or stopped on the way leaves no
// half-made video file in the lists: the files it marks are whole by then. An old name file of
// the same stem is out of the lists from the start, while the files it marked are made anew.
int create_file_set(App& app) {
  const std::string name = store::entry_file_path(app.file);
  int status = store::with_retry(app, "create", name, [&] {
    store::close_set(app);
    const int hidden = store::hide_name_file(app);
    return hidden != 0 ? hidden : create_data_files(app);
  });
  if (status == 0) status = store::write_empty_indexes(app);
  if (status == 0)
    status = store::with_retry(app, "create", name, [&] { return create_name_files(app); });
  return status;
}

}  // namespace

bool create_video_file(App& app) {
  if (store::close_set(app) != 0) return false;
  store::deselect_file(app);
  app.shell.menu_drawn[MenuId::kAccess] = false;
  app.shell.screen_frame_drawn = false;

  store::DriveAnswer drive = store::ask_for_drive(app, store::kVideoFiles);
  if (drive.cancelled) return false;
  store::VideoFile& f = app.file;
  f.prefix = drive.prefix;
  if (!continue_question(app, drive.prefix)) return false;
  std::string title = store::name_new_file(app, f.prefix, store::kVideoFiles);
  if (title.empty()) return false;
  f.title = title;
  f.notice = {};
  store::name_file_set(f, drive.prefix, store::file_stem(title));
  store::index_selection(app);
  if (!create_question(app)) {
    store::deselect_file(app);
    return false;
  }
  creation_screen(app);
  return make_video_file(app);
}

bool make_video_file(App& app) {
  // Made anew while another program writes a file of that name, it would be lost to both.
  if (!claim_for_making(app)) {
    store::deselect_file(app);
    return false;
  }
  print::set_defaults(app);
  print::apply(app);
  app.info.facts.clear();

  if (create_file_set(app) != 0) {
    store::close_set(app);
    store::deselect_file(app);
    return false;
  }
  store::close_set(app);
  if (store::open_set(app) != 0) {
    store::close_set(app);
    store::deselect_file(app);
    return false;
  }
  store::keep_printer_off_own_files(app);
  return true;
}

}  // namespace shell
