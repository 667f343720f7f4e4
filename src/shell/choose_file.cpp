#include "store/choose_file.h"

#include "app/app.h"
#include "info/topic_list.h"
#include "platform/keys.h"
#include "print/printer_settings.h"
#include "screen/centre.h"
#include "screen/message_box.h"
#include "screen/prompts.h"
#include "store/create_file.h"
#include "store/drive_question.h"
#include "store/file_access.h"
#include "store/file_list.h"
#include "store/file_set.h"
#include "store/free_entries.h"
#include "store/name_file.h"
#include "store/pointer_file.h"

namespace store {
namespace {

const char kRightsMark[] = "Copyright (C) ";

// N keeps the selected file as it is.
bool wants_another_file(App& app) {
  screen::MessageBox box = screen::message_box(
      app, {app.file.entry_file_name + " is", "active.  Select a        ", "different file"});
  char answer = screen::yes_no(app, "");
  screen::erase_message_box(app, box);
  return answer == 'Y';
}

void give_up(App& app) {
  close_set(app);
  deselect_file(app);
}

void notice_screen(App& app) {
  screen::Screen& s = app.screen;
  const VideoFile& f = app.file;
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

void deselect_file(App& app) {
  app.file.entry_file_name.clear();
  app.file.entry_count = 0;
  app.entries.number_of_marks = 0;
  app.entries.marks.clear();
}

void no_entries_message(App& app) {
  screen::message_and_key(app, {"There are no entries", "in this file.", "Press any key: "});
}

bool open_selected_file(App& app) {
  screen::Screen& s = app.screen;
  VideoFile& f = app.file;
  std::uint8_t attr = screen::set_colour_role(s, screen::Role::kOrdinary);
  screen::coloured_write(s, std::string(78, ' '), 0, 25, 1, attr);
  screen::centre_on_screen(s, "Please wait ... reading information ", 25, attr);

  std::string stem = f.entry_file_name.substr(0, f.entry_file_name.rfind(".V"));
  name_file_set(f, f.prefix, stem);
  if (read_name_file(app) != 0) {
    give_up(app);
    return false;
  }
  if (!f.notice[1].empty()) notice_screen(app);

  close_set(app);
  if (open_set(app) != 0 || read_pointer_file(app) != 0 || read_free_list(app) != 0) {
    give_up(app);
    return false;
  }
  app.shell.file_kind_word = "factstips";
  app.info.facts = info::read_topic_list(app, facts_file_path(f));
  app.shell.file_kind_word = "printer setup";
  print::load(app);
  return true;
}

bool verify_data_disk(App& app) {
  VideoFile& f = app.file;
  if (!f.selected()) return false;
  std::string shown = name_file_path(f);
  for (;;) {
    int handle = 0;
    int status = open_file(app, shown, platform::kModeOpen, platform::kAccessRead, handle);
    if (status != 0) {
      if (error_window(app, status, "open", shown) == keys::kReturn) continue;
      give_up(app);
      return false;
    }
    std::string bytes;
    status = read_at(app, handle, 0, kNameFileReadSize, bytes);
    close_file(app, handle);
    if (status != 0) {
      if (error_window(app, status, "read", shown) == keys::kReturn) continue;
      give_up(app);
      return false;
    }
    // A missing title is the same stand-in on both sides, so a file opened without one still
    // finds its own disk.
    auto or_stand_in = [](std::string t) { return t.empty() ? std::string("XXXX") : t; };
    if (or_stand_in(bytes.substr(0, bytes.find("\r\n"))) == or_stand_in(f.title)) return true;
    // Another disk is in the drive: the user is to put the data disk back.
    if (error_window(app, 0, "read", shown) != keys::kReturn) {
      give_up(app);
      return false;
    }
  }
}

void choose_file(App& app, bool create) {
  for (;;) {
    if (app.file.selected() && !wants_another_file(app)) return;
    if (create) {
      create_video_file(app);
      app.shell.screen_frame_drawn = false;
      return;
    }
    deselect_file(app);
    app.shell.menu_drawn[shell::kAccessMenu] = false;
    app.shell.screen_frame_drawn = false;

    DriveAnswer drive = ask_for_drive(app);
    if (drive.cancelled) return;
    std::string name = pick_file(app, drive.prefix);
    if (name.empty()) continue;
    app.file.prefix = drive.prefix;
    app.file.entry_file_name = name + ".V";
    open_selected_file(app);
    app.shell.file_kind_word = "video";
    app.shell.screen_frame_drawn = false;
    return;
  }
}

}  // namespace store
