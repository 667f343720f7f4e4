/*
 * Takes the user from the question about the active file through drive and name to an open video
 * file. choose_file loops over the questions, open_chosen claims the file for writing or reading,
 * opens it and offers recovery, and open_selected_file does the reading itself. They share
 * app.file, whose prefix and entry file name must be set before anything is opened. A step that
 * fails leaves no file selected, and the flags of what is drawn are cleared wherever the screen
 * was written over.
 */
#include "shell/choose_file.h"

#include "info/topic_list.h"
#include "maint/recover.h"
#include "platform/keys.h"
#include "print/printer_settings.h"
#include "screen/centre.h"
#include "screen/message_box.h"
#include "screen/prompts.h"
#include "shell/app.h"
#include "shell/create_file.h"
#include "shell/writer_claim.h"
#include "store/drive_question.h"
#include "store/file_access.h"
#include "store/file_list.h"
#include "store/file_set.h"
#include "store/free_entries.h"
#include "store/name_file.h"
#include "store/own_files.h"
#include "store/pointer_file.h"
#include "store/selected_file.h"

namespace shell {
namespace {

const char kRightsMark[] = "Copyright (C) ";

// N keeps the store::selected file as it is.
bool wants_another_file(App& app) {
  screen::MessageBox box = screen::message_box(
      app, {app.file.entry_file_name + " is", "active.  Select a        ", "different file"});
  char answer = screen::yes_no(app, "");
  // The box goes before the answer is used, so after N the screen is as it was.
  screen::erase_message_box(app, box);
  return answer == 'Y';
}

void notice_screen(App& app) {
  screen::Screen& s = app.screen;
  const store::VideoFile& f = app.file;
  screen::set_colour_role(s, screen::Role::kOrdinary);
  screen::clear_screen(s);
  screen::show_cursor(s, false);
  auto role = [&](screen::Role r) { return screen::role_attribute(s, r); };
  screen::centre_on_screen(s, f.title, 3, role(screen::Role::kValue));
  screen::centre_on_screen(s, f.notice[3], 5, role(screen::Role::kOrdinary));
  screen::centre_on_screen(s, f.notice[4], 7, role(screen::Role::kValue));
  screen::centre_on_screen(s, kRightsMark + f.notice[2] + " by", 12, role(screen::Role::kOrdinary));
  screen::centre_on_screen(s, f.notice[1], 14, role(screen::Role::kOrdinary));
  screen::centre_on_screen(s, "All Rights Reserved", 16, role(screen::Role::kOrdinary));
}

}  // namespace

// Expects app.file.prefix and app.file.entry_file_name to be set. The name file is read first
// because the notice comes from it; only then are the other files opened and read.
bool open_selected_file(App& app) {
  screen::Screen& s = app.screen;
  store::VideoFile& f = app.file;
  std::uint8_t attr = screen::set_colour_role(s, screen::Role::kOrdinary);
  screen::coloured_write(s, std::string(78, ' '), 0, 25, 1, attr);
  screen::centre_on_screen(s, "Please wait ... reading information ", 25, attr);

  // The names of the whole set are derived from the prefix and the stem of the entry file, so this
  // must come before any of its files is read.
  store::name_file_set(f, f.prefix, store::entry_stem(f));
  if (store::read_name_file(app) != 0) {
    store::give_up_file(app);
    return false;
  }
  // An empty notice[1] means there is no notice to show, and the waiting message stays on the
  // screen instead.
  if (!f.notice[1].empty()) notice_screen(app);

  // Closes what may still be open from an earlier file before the handles are filled anew.
  store::close_set(app);
  // The steps run from left to right and the first failure ends them, so the pointer file and the
  // free list are read only from an opened set.
  if (store::open_set(app) != 0 || store::read_pointer_file(app) != 0 ||
      store::read_free_list(app) != 0) {
    store::give_up_file(app);
    return false;
  }
  // Neither the facts nor the printer settings can make the opening fail: no result of theirs is
  // looked at.
  app.info.facts = info::read_topic_list(app, store::facts_file_path(f));
  print::load(app);
  store::keep_printer_off_own_files(app);
  return true;
}

namespace {

// kAnotherWanted is kept apart from kNotOpened because only it sends choose_file back to the drive
// question.
enum class Chosen { kOpened, kNotOpened, kAnotherWanted };

Chosen open_chosen(App& app, const std::string& prefix, const std::string& entry_file_name) {
  app.file.prefix = prefix;
  app.file.entry_file_name = entry_file_name;
  // Written by another ZORNIX and not wanted read-only: another file is to be chosen.
  if (!claim_for_opening(app)) {
    // The name was set above for the claim, so it has to be taken back before the user chooses
    // again.
    store::deselect_file(app);
    app.shell.screen_frame_drawn = false;
    return Chosen::kAnotherWanted;
  }
  // Entries an addition left waiting are taken in before anything can number new ones; a file
  // open read-only leaves them to the program that writes it.
  const bool opened = open_selected_file(app);
  // Recovery writes to the file, hence only after a successful opening and never on a read-only
  // one.
  if (opened && !app.file.read_only) maint::offer_recovery(app);
  app.shell.screen_frame_drawn = false;
  // The file is asked for once more because the recovery offered in between may have ended with it
  // given up.
  return opened && app.file.selected() ? Chosen::kOpened : Chosen::kNotOpened;
}

}  // namespace

bool open_chosen_file(App& app, const std::string& prefix, const std::string& entry_file_name) {
  // Without a loop of questions here, a file not wanted read-only counts as not opened, like any
  // other failure.
  return open_chosen(app, prefix, entry_file_name) == Chosen::kOpened;
}

// Each round starts with no file selected, except perhaps the first, so the question about the
// active file comes at most once. A cancelled drive question or a failed opening ends the loop
// with no file selected.
void choose_file(App& app, bool create) {
  for (;;) {
    if (app.file.selected() && !wants_another_file(app)) return;
    // Creating asks for its own drive and name, so it leaves the loop after one try, whether or
    // not a file was made.
    if (create) {
      create_video_file(app);
      app.shell.screen_frame_drawn = false;
      return;
    }
    // From here on the old file is gone: cancelling the drive question below does not bring it
    // back.
    store::deselect_file(app);
    app.shell.menu_drawn[MenuId::kAccess] = false;
    app.shell.screen_frame_drawn = false;

    store::DriveAnswer drive = store::ask_for_drive(app, store::kVideoFiles);
    if (drive.cancelled) return;
    std::string name = store::pick_file(app, drive.prefix, store::kVideoFiles);
    // No name picked leads back to the drive question, where the user can cancel.
    if (name.empty()) continue;
    if (open_chosen(app, drive.prefix, name + ".V") == Chosen::kAnotherWanted) continue;
    return;
  }
}

}  // namespace shell
