/*
 * Puts planned failures in front of another Files object. Apart from the lock calls, unlock and
 * real_path, an operation first goes through strike, which counts it and may throw or give a
 * status; a nonzero status is returned before the inner object is asked. Calls by name take the
 * drive from the name, calls by handle look it up in the list that open fills, and find_next
 * reuses the drive find_first stored. Locks are answered from two fields of their own.
 */
#include "platform/faulty_files.h"

#include <algorithm>

#include "platform/status.h"

namespace platform {

namespace {

char upper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Gives 0 when the second character is not a colon, and strike then skips the drive check. Letters
// are upper-cased here and in set_drive_ready, so "a:X" and 'A' meet.
char drive_letter(std::string_view dos_name) {
  return dos_name.size() >= 2 && dos_name[1] == ':' ? upper(dos_name[0]) : 0;
}

}  // namespace

// The target is an absolute count: with 1 write already counted, nth 2 is stored as 3 and strikes
// the third write.
void FaultyFiles::fail(Operation op, int nth, int status) {
  faults_.push_back({op, counts_[op] + nth, status});
}

void FaultyFiles::kill_before(Operation op, int nth) {
  faults_.push_back({op, counts_[op] + nth, kKill});
}

void FaultyFiles::fail_always(Operation op, int status) {
  always_[op] = status;
}

void FaultyFiles::set_drive_ready(char letter, bool ready) {
  if (ready)
    not_ready_.erase(upper(letter));
  else
    not_ready_.insert(upper(letter));
}

void FaultyFiles::answer_locks(int status, int holder) {
  lock_answer_ = status;
  lock_holder_ = holder;
}

// The counts and the size limit stay as they are.
void FaultyFiles::clear() {
  lock_answer_ = 0;
  lock_holder_ = 0;
  faults_.clear();
  always_.fill(0);
  not_ready_.clear();
}

// The order decides which fault wins: a kill, then a drive that is not ready, then the fault set
// for this count, then the lasting one. The count rises first, so failed and killed operations are
// counted too.
int FaultyFiles::strike(Operation op, char drive, int handle, std::int64_t offset,
                        std::size_t length) {
  int at = ++counts_[op];
  auto fault = std::find_if(faults_.begin(), faults_.end(),
                            [&](const Fault& f) { return f.op == op && f.at == at; });
  if (fault != faults_.end() && fault->status == kKill) {
    // Erased before the throw, because the exception leaves the function here.
    faults_.erase(fault);
    throw Killed(op, handle, offset, length);
  }
  if (drive && not_ready_.count(drive)) return status::kNotReady;
  if (fault != faults_.end()) {
    int status = fault->status;
    faults_.erase(fault);
    return status;
  }
  return always_[op];
}

char FaultyFiles::drive_of(int handle) const {
  for (const auto& [h, letter] : drives_)
    if (h == handle) return letter;
  return 0;
}

int FaultyFiles::open(std::string_view dos_name, int mode, int access, int& handle) {
  handle = 0;
  char drive = drive_letter(dos_name);
  if (int status = strike(kOpen, drive)) return status;
  int status = inner_.open(dos_name, mode, access, handle);
  if (status == 0) {
    // A handle number may come round again, so an old entry for it must go first or drive_of would
    // find the old drive.
    std::erase_if(drives_, [&](const auto& d) { return d.first == handle; });
    drives_.emplace_back(handle, drive);
  }
  return status;
}

int FaultyFiles::close(int handle) {
  if (int status = strike(kClose, drive_of(handle), handle)) return status;
  int status = inner_.close(handle);
  // The drive is forgotten only after a close that worked; a handle whose close was struck is
  // still open and later calls need its drive.
  if (status == 0) std::erase_if(drives_, [&](const auto& d) { return d.first == handle; });
  return status;
}

int FaultyFiles::sync(int handle) {
  if (int status = strike(kSync, drive_of(handle), handle)) return status;
  return inner_.sync(handle);
}

// Counted and failed as a close is: to the program it is one.
int FaultyFiles::discard(int handle) {
  if (int status = strike(kClose, drive_of(handle), handle)) return status;
  int status = inner_.discard(handle);
  if (status == 0) std::erase_if(drives_, [&](const auto& d) { return d.first == handle; });
  return status;
}

int FaultyFiles::read(int handle, std::int64_t offset, std::size_t count, char* buffer,
                      std::size_t& got) {
  got = 0;
  if (int status = strike(kRead, drive_of(handle), handle, offset, count)) return status;
  return inner_.read(handle, offset, count, buffer, got);
}

int FaultyFiles::write(int handle, std::int64_t offset, std::string_view bytes,
                       std::size_t& written) {
  written = 0;
  if (int status = strike(kWrite, drive_of(handle), handle, offset, bytes.size())) return status;
  // A full disk: the file takes what fits, up to the size or its own length if that is more.
  auto room = static_cast<std::int64_t>(bytes.size());
  if (most_bytes_ >= 0) {
    std::int64_t length = 0;
    // Asks the inner object directly, so this look at the length is neither counted nor failed as
    // a kSize operation.
    if (int status = inner_.size(handle, length); status != 0) return status;
    // With a limit of 6 and a file of 4 bytes, 4 bytes at offset 4 get room for 2; at offset 8 the
    // difference is -2 and is clamped to 0.
    room = std::clamp<std::int64_t>(std::max(length, most_bytes_) - offset, 0, room);
  }
  const bool fits = room == static_cast<std::int64_t>(bytes.size());
  int status =
      inner_.write(handle, offset, bytes.substr(0, static_cast<std::size_t>(room)), written);
  if (status == 0 && on_written) on_written(handle, offset, bytes.substr(0, written));
  return status == 0 && !fits ? status::kWriteFault : status;
}

int FaultyFiles::resize(int handle, std::int64_t length) {
  if (int status = strike(kWrite, drive_of(handle), handle)) return status;
  return inner_.resize(handle, length);
}

int FaultyFiles::rename(std::string_view from, std::string_view to) {
  if (int status = strike(kWrite, drive_letter(from))) return status;
  return inner_.rename(from, to);
}

int FaultyFiles::size(int handle, std::int64_t& length) {
  length = 0;
  if (int status = strike(kSize, drive_of(handle))) return status;
  return inner_.size(handle, length);
}

int FaultyFiles::find_first(std::string_view pattern, int attributes, std::string& name) {
  name.clear();
  find_drive_ = drive_letter(pattern);
  if (int status = strike(kFind, find_drive_)) return status;
  return inner_.find_first(pattern, attributes, name);
}

int FaultyFiles::find_next(std::string& name) {
  name.clear();
  if (int status = strike(kFind, find_drive_)) return status;
  return inner_.find_next(name);
}

}  // namespace platform

namespace platform {

int FaultyFiles::lock(std::string_view dos_name, int& lock_handle, int& holder) {
  lock_handle = 0;
  holder = 0;
  if (lock_answer_ == 0) return inner_.lock(dos_name, lock_handle, holder);
  if (lock_answer_ == status::kLockViolation) holder = lock_holder_;
  return lock_answer_;
}

int FaultyFiles::lock_holder(std::string_view dos_name, int& holder) {
  holder = 0;
  // Only a lock violation has a holder to report; under another set status the question still goes
  // to the inner object.
  if (lock_answer_ == status::kLockViolation) {
    holder = lock_holder_;
    return 0;
  }
  return inner_.lock_holder(dos_name, holder);
}

}  // namespace platform
