/*
 * Takes, gives up and looks up the lock that marks a video file as being written. The state lives
 * in the program's VideoFile: `locked` and `lock_handle` are set together when the lock is taken
 * and cleared together when it is given up, so repeating either call does no harm.
 */
#include "store/writer_lock.h"

#include "platform/file_lock.h"
#include "platform/files.h"
#include "platform/status.h"
#include "screen/message_box.h"
#include "store/file_set.h"
#include "store/program.h"
#include "text/text.h"

namespace store {

std::string lock_file_path(const VideoFile& file) {
  return file.prefix + text::upper_cased(entry_stem(file)) + ".VLK";
}

int lock_video_file(Program& app, int& holder) {
  holder = 0;
  VideoFile& f = app.file;
  // Already held: asking for the lock again would put a second handle over the one
  // unlock_video_file needs.
  if (f.locked) return 0;
  int handle = 0;
  const int status = app.io.files.lock(lock_file_path(f), handle, holder);
  if (status == 0) {
    f.locked = true;
    f.lock_handle = handle;
  }
  return status;
}

bool unlocked_disk(int status) {
  switch (status) {
    case 0:
    // Here the disk does keep locks, but this one could not be had.
    case status::kLockViolation:
    case status::kNotReady:
    case status::kPathNotFound:
    case status::kFileNotFound:
    case status::kWriteProtected:
      return false;
    default:
      return true;
  }
}

void unlock_video_file(Program& app) {
  VideoFile& f = app.file;
  if (!f.locked) return;
  app.io.files.unlock(f.lock_handle);
  f.locked = false;
  f.lock_handle = 0;
}

int lock_holder(platform::Files& files, std::string_view lock_file) {
  int holder = 0;
  // A failed lookup counts as no holder, so callers get 0 for both.
  if (files.lock_holder(lock_file, holder) != 0) return 0;
  return holder;
}

std::string held_elsewhere(std::string_view name, int holder) {
  if (holder == platform::kLockFileInTheWay)
    return std::string(name) + "'s lock (.VLK) is not a plain file";
  std::string line = std::string(name) + " is open in another ZORNIX";
  // The process id is added only when known: holder 0 gives the line without it.
  if (holder > 0) line += " (process " + std::to_string(holder) + ")";
  return line;
}

bool refuse_writing(Program& app) {
  // The flag alone decides. The holder looked up next only picks the wording, so writing stays
  // refused even when the other program has ended.
  if (!app.file.read_only) return false;
  // Why it was opened so may have gone since: the other program ended, or the lock was mended.
  const int holder = lock_holder(app.io.files, lock_file_path(app.file));
  screen::message_and_key(
      app, {entry_stem(app.file) + " is open read-only:",
            holder > 0                              ? "another ZORNIX writes it."
            : holder == platform::kLockFileInTheWay ? "its lock (.VLK) is no plain file."
                                                    : "select it again to write it.",
            "Press any key: "});
  return true;
}

}  // namespace store
