#include "store/file_access.h"

#include <array>

#include "platform/keys.h"
#include "platform/status.h"
#include "screen/keyboard_input.h"
#include "screen/screen.h"
#include "store/file_set.h"
#include "store/program.h"
#include "store/read_ahead.h"
#include "store/selected_file.h"
#include "text/text.h"

namespace store {

namespace {

constexpr int kPrinterHandle = 4;

int keep(Program& app, int status) {
  app.file.status = status;
  return status;
}

// The name as the user knows it: what the system would see ends at the first zero byte.
std::string_view shown_name(std::string_view name) {
  // Without a zero byte find returns npos and the whole name is shown.
  return name.substr(0, name.find('\0'));
}

}  // namespace

int open_file(Program& app, std::string_view name, int mode, int access, int& handle) {
  int status = app.io.files.open(name, mode, access, handle);
  if (status != 0) handle = kClosed;
  return keep(app, status);
}

int close_file(Program& app, int& handle) {
  // A handle given out again may belong to another file: what was read ahead through the entry
  // file's goes with it, the one thing the record layer cannot see for itself.
  if (handle == app.file.entry_handle) drop_read_ahead(app.file.read_ahead);
  int status = app.io.files.close(handle);
  if (status == 0) handle = kClosed;
  return keep(app, status);
}

int discard_file(Program& app, int& handle) {
  int status = app.io.files.discard(handle);
  if (status == 0) handle = kClosed;
  return keep(app, status);
}

int read_at(Program& app, int handle, std::int64_t offset, std::size_t count, std::string& out) {
  out.assign(count, '\0');
  std::size_t got = 0;
  int status = read_into(app, handle, offset, count, out.data(), got);
  out.resize(status == 0 ? got : 0);
  return status;
}

int read_into(Program& app, int handle, std::int64_t offset, std::size_t count, char* out,
              std::size_t& got) {
  got = 0;
  int status = app.io.files.read(handle, offset, count, out, got);
  if (status != 0) got = 0;
  return keep(app, status);
}

int write_at(Program& app, int handle, std::int64_t offset, std::string_view bytes) {
  // Handle 4 is the standard printer: printer codes are written to it like to a file.
  if (handle == kPrinterHandle) return keep(app, app.io.printer.write(bytes));
  std::size_t written = 0;
  int status = app.io.files.write(handle, offset, bytes, written);
  // A write that stops short has not done what the caller asked.
  if (status == 0 && written != bytes.size()) status = status::kWriteFault;
  return keep(app, status);
}

int file_size(Program& app, int handle, std::int64_t& length) {
  return keep(app, app.io.files.size(handle, length));
}

int resize_file(Program& app, int handle, std::int64_t length) {
  return keep(app, app.io.files.resize(handle, length));
}

int rename_file(Program& app, std::string_view from, std::string_view to) {
  return keep(app, app.io.files.rename(from, to));
}

int find_first(Program& app, std::string_view pattern, std::string& name) {
  return keep(app, app.io.files.find_first(pattern, 0, name));
}

int find_next(Program& app, std::string& name) {
  return keep(app, app.io.files.find_next(name));
}

int write_whole_file(Program& app, std::string_view name, std::string_view bytes) {
  int handle = kClosed;
  int status = open_file(app, name, platform::kModeCreate, platform::kAccessReadWrite, handle);
  if (status != 0) return status;
  status = write_at(app, handle, 0, bytes);
  int closed = close_file(app, handle);
  return status != 0 ? status : closed;
}

std::string error_window(Program& app, int status, std::string_view action, std::string_view name) {
  screen::Screen& s = app.screen;
  // What the window covers comes back once the user has answered: the operation goes on, or
  // takes its way back, from the screen it was on.
  const screen::Screen covered = s;
  screen::beep(app);
  screen::set_colour_role(s, screen::Role::kOrdinary);
  screen::clear_screen(s);
  screen::locate(s, 1, 1);
  if (action == "PRINTER") {
    screen::print(s, "The printer is not responding.  Please turn it on.");
  } else {
    screen::print(s, "Error" + text::number(status) + ".  Unable to " + std::string(action) + " " +
                         std::string(shown_name(name)) + ".");
    screen::locate(s, 3, 1);
    screen::print(s, "Check the disk and disk drive.");
  }
  screen::locate(s, 5, 1);
  screen::show_cursor(s, true);
  screen::print(s, "Press <Return> to try again or <Esc> to cancel: ");
  std::string key;
  for (;;) {
    key = screen::read_key(app);
    if (key == keys::kReturn || key == keys::kEsc) break;
    screen::beep(app);
  }
  s = covered;
  return key;
}

namespace {

// The retry loop, which makes the name the error window shows only when it is shown.
template <typename Name>
int retry(Program& app, std::string_view action, const Name& name, DiskOp op) {
  for (;;) {
    int status = keep(app, op());
    if (status == 0) return 0;
    if (error_window(app, status, action, name()) != keys::kReturn) return keep(app, status);
  }
}

}  // namespace

int with_retry(Program& app, std::string_view action, std::string_view name, DiskOp op) {
  return retry(
      app, action, [&] { return name; }, op);
}

int with_entry_file_retry(Program& app, std::string_view action, DiskOp op) {
  return retry(
      app, action, [&] { return entry_file_path(app.file); }, op);
}

int open_set(Program& app) {
  VideoFile& f = app.file;
  for (;;) {
    const std::array<std::pair<const std::string*, int*>, 3> files{{
        {&f.entry_file_name, &f.entry_handle},
        {&f.pointer_file_name, &f.pointer_handle},
        {&f.available_file_name, &f.available_handle},
    }};
    int status = 0;
    // A file open read-only cannot be written even by mistake.
    const int access = f.read_only ? platform::kAccessRead : platform::kAccessReadWrite;
    for (const auto& [name, handle] : files) {
      status = open_file(app, f.prefix + *name, platform::kModeOpen, access, *handle);
      if (status != 0) break;
    }
    if (status == 0) return 0;
    // The user knows the video file by its entry file, whichever of the three is missing.
    std::string key = error_window(app, status, "open", entry_file_path(app.file));
    close_set(app);
    if (key != keys::kReturn) return keep(app, status);
  }
}

int close_set(Program& app) {
  VideoFile& f = app.file;
  for (;;) {
    int status = keep(app, 0);
    for (int* handle : {&f.entry_handle, &f.pointer_handle, &f.available_handle}) {
      if (*handle <= kPrinterHandle) continue;
      status = close_file(app, *handle);
      if (status != 0) break;
    }
    if (status == 0) return 0;
    if (error_window(app, status, "close", entry_file_path(app.file)) != keys::kReturn)
      return keep(app, status);
  }
}

int sync_set(Program& app) {
  VideoFile& f = app.file;
  for (const int handle : {f.entry_handle, f.pointer_handle, f.available_handle}) {
    if (handle <= kPrinterHandle) continue;
    const int status =
        with_entry_file_retry(app, "write", [&] { return app.io.files.sync(handle); });
    if (status != 0) return status;
  }
  return 0;
}

int reopen_set(Program& app) {
  close_set(app);
  int status = open_set(app);
  if (status != 0) give_up_file(app);
  return status;
}

}  // namespace store
