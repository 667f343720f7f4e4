#pragma once
// The file-access layer: every disk operation of the program goes through here and comes back
// as a status number (0 done). The error window is the only way a failure reaches the user, who
// can try again (Return) or cancel (Esc).

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace store {

struct Program;

// Layer operations (they show nothing).
int open_file(Program& app, std::string_view name, int mode, int access, int& handle);
int close_file(Program& app, int& handle);  // a closed handle becomes 0
// A file for other programs given up half written: it never takes its name.
int discard_file(Program& app, int& handle);
// Reads up to count bytes at offset into out (resized to what was read).
int read_at(Program& app, int handle, std::int64_t offset, std::size_t count, std::string& out);
// The same into memory the caller holds; got is what was read (0 after a failure).
int read_into(Program& app, int handle, std::int64_t offset, std::size_t count, char* out,
              std::size_t& got);
int write_at(Program& app, int handle, std::int64_t offset, std::string_view bytes);
int file_size(Program& app, int handle, std::int64_t& length);
// Cuts the file back to length bytes.
int resize_file(Program& app, int handle, std::int64_t length);
// Gives the file `from` the name `to` (same folder) in one step, replacing a file of that name.
int rename_file(Program& app, std::string_view from, std::string_view to);
int find_first(Program& app, std::string_view pattern, std::string& name);
// Creates (or empties) the file, writes the bytes from its start and closes it; the status of
// the first step that failed.
int write_whole_file(Program& app, std::string_view name, std::string_view bytes);
int find_next(Program& app, std::string& name);

// Shows the error window for a disk operation (action "open", "read", "write", "close",
// "create") or the printer ("PRINTER") and returns the key that ended it: Return or Esc. Then
// the screen is again what the window covered, cursor included, for the operation to go on or
// to take its way back from.
std::string error_window(Program& app, int status, std::string_view action, std::string_view name);

// An operation on the disk as the retry loop runs it: a call of the caller's own lambda, made
// without copying it (a std::function would allocate for each of the many small writes).
class DiskOp {
 public:
  template <typename F>
  requires(!std::is_same_v<std::remove_cvref_t<F>, DiskOp>)
      DiskOp(const F& f)  // NOLINT: made from a lambda at every call
      : op_(&f), call_([](const void* op) { return (*static_cast<const F*>(op))(); }) {}
  int operator()() const { return call_(op_); }

 private:
  const void* op_;
  int (*call_)(const void*);
};

// Runs op until it returns 0 or the user cancels the error window; returns the last status.
int with_retry(Program& app, std::string_view action, std::string_view name, DiskOp op);
// The same for the selected file's entry file, whose name is made only for the error window:
// records are read and written many times a link.
int with_entry_file_retry(Program& app, std::string_view action, DiskOp op);

// Opens / closes the entry, pointer and available-entries files of the selected video file.
int open_set(Program& app);
int close_set(Program& app);
// Makes what was written to the three files so far durable, keeping them open: the checkpoint
// of a long operation ("write" and the entry file's name in the error window). The status of
// the sync the user gave up, else 0.
int sync_set(Program& app);
// Closes and opens the set again, which brings the disk's directory up to date with the files'
// new lengths after changes. When the user cancels the open, the file is given up (no file
// selected, as when it cannot be opened at all): without its files nothing more can be done
// with it, and what was written stays on the disk as it is. The status of the open.
int reopen_set(Program& app);

}  // namespace store
