/*
 * Collects the real paths of the files belonging to a video file, so that other output can be
 * compared with them or kept away from them. The list is built anew on each call and follows the
 * current selection.
 */
#include "store/own_files.h"

#include "platform/same_file.h"
#include "store/file_set.h"
#include "store/program.h"
#include "store/writer_lock.h"

namespace store {

std::vector<std::string> own_file_paths(platform::Files& files, const VideoFile& f) {
  std::vector<std::string> paths;
  for (const std::string& name :
       {entry_file_path(f), name_file_path(f), pointer_file_path(f), available_file_path(f),
        facts_file_path(f), printer_file_path(f), lock_file_path(f)}) {
    std::string path;
    // A name that cannot be resolved is left out, so the list may hold fewer than seven paths.
    if (files.real_path(name, path) == 0) paths.push_back(path);
  }
  return paths;
}

std::vector<std::string> own_file_paths(Program& app) {
  // With nothing selected the list is empty: is_own_file then answers false, and the printer is
  // handed an empty list.
  if (!app.file.selected()) return {};
  return own_file_paths(app.io.files, app.file);
}

bool is_own_file(Program& app, std::string_view dos_name) {
  std::string path;
  // A name without a real path counts as not being one of them.
  if (app.io.files.real_path(dos_name, path) != 0) return false;
  for (const std::string& own : own_file_paths(app))
    if (platform::same_file(path, own)) return true;
  return false;
}

void keep_printer_off_own_files(Program& app) {
  app.io.printer.keep_off(own_file_paths(app));
}

}  // namespace store
