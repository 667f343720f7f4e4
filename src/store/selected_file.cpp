#include "store/selected_file.h"

#include <string>

#include "platform/files.h"
#include "platform/keys.h"
#include "screen/message_box.h"
#include "store/file_access.h"
#include "store/file_set.h"
#include "store/name_file.h"
#include "store/program.h"
#include "store/writer_lock.h"

namespace store {

void deselect_file(Program& app) {
  unlock_video_file(app);
  app.file.read_only = false;
  app.file.entry_file_name.clear();
  app.file.entry_count = 0;
  if (app.upward.file_given_up) app.upward.file_given_up();
}

void give_up_file(Program& app) {
  close_set(app);
  deselect_file(app);
}

void no_entries_message(Program& app) {
  screen::message_and_key(app, {"There are no entries", "in this file.", "Press any key: "});
}

bool verify_data_disk(Program& app) {
  VideoFile& f = app.file;
  if (!f.selected()) return false;
  std::string shown = name_file_path(f);
  for (;;) {
    int handle = 0;
    int status = open_file(app, shown, platform::kModeOpen, platform::kAccessRead, handle);
    if (status != 0) {
      if (error_window(app, status, "open", shown) == keys::kReturn) continue;
      give_up_file(app);
      return false;
    }
    std::string bytes;
    status = read_at(app, handle, 0, kNameFileReadSize, bytes);
    close_file(app, handle);
    if (status != 0) {
      if (error_window(app, status, "read", shown) == keys::kReturn) continue;
      give_up_file(app);
      return false;
    }
    // A missing title is the same stand-in on both sides, so a file opened without one still
    // finds its own disk.
    auto or_stand_in = [](std::string t) { return t.empty() ? std::string("XXXX") : t; };
    if (or_stand_in(bytes.substr(0, bytes.find("\r\n"))) == or_stand_in(f.title)) return true;
    // Another disk is in the drive: the user is to put the data disk back.
    if (error_window(app, 0, "read", shown) != keys::kReturn) {
      give_up_file(app);
      return false;
    }
  }
}

}  // namespace store
