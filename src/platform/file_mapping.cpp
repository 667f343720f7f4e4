#include "platform/file_mapping.h"

#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csetjmp>
#include <csignal>
#include <cstring>
#include <mutex>
#include <utility>

namespace platform {
namespace {

// The copy in progress, if any: a page the system cannot give it raises SIGBUS there, and
// the handler jumps back to the copy, which then fails. Per thread: a copy is one thread's.
thread_local sigjmp_buf* copy_in_progress = nullptr;
struct sigaction before_ours {};

void on_bus_error(int signal_number, siginfo_t* info, void*) {
  if (copy_in_progress) siglongjmp(*copy_in_progress, 1);
  // Not a copy of ours: the handler that was there before takes it, as if we were not here.
  // A fault happens again when the instruction runs again on return; a signal sent is sent
  // again, and arrives once this handler returns.
  sigaction(SIGBUS, &before_ours, nullptr);
  if (info->si_code <= 0) raise(signal_number);
}

void catch_bus_errors() {
  static std::once_flag once;
  std::call_once(once, [] {
    struct sigaction ours {};
    ours.sa_sigaction = on_bus_error;
    // Not held back while the handler runs: the jump out of it leaves the signal mask as the
    // copy found it, with no system call to save and restore the mask around every copy.
    ours.sa_flags = SA_SIGINFO | SA_NODEFER;
    sigemptyset(&ours.sa_mask);
    sigaction(SIGBUS, &ours, &before_ours);
  });
}

// memcpy that fails instead of stopping the program when a page cannot be had. Nothing here
// needs cleaning up when the jump comes back. The fences keep the copy between the two stores:
// without them an optimising compiler, which knows that memcpy does not read copy_in_progress,
// drops the first store, and a page that cannot be had stops the program after all.
bool guarded_copy(void* to, const void* from, std::size_t count) {
  sigjmp_buf here;
  if (sigsetjmp(here, 0) != 0) {
    copy_in_progress = nullptr;
    return false;
  }
  copy_in_progress = &here;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  std::memcpy(to, from, count);
  std::atomic_signal_fence(std::memory_order_seq_cst);
  copy_in_progress = nullptr;
  return true;
}

}  // namespace

FileMapping::FileMapping(FileMapping&& other) noexcept
    : base_(std::exchange(other.base_, nullptr)), length_(std::exchange(other.length_, 0)) {}

FileMapping& FileMapping::operator=(FileMapping&& other) noexcept {
  if (this != &other) {
    unmap();
    base_ = std::exchange(other.base_, nullptr);
    length_ = std::exchange(other.length_, 0);
  }
  return *this;
}

void FileMapping::map(int fd, std::int64_t length) {
  unmap();
  catch_bus_errors();
  // The whole stretch the file may grow into is set aside at once, so that a longer file
  // needs no new mapping; pages past the file's end are never touched.
  void* base = ::mmap(nullptr, static_cast<std::size_t>(kMostBytes), PROT_READ | PROT_WRITE,
                      MAP_SHARED, fd, 0);
  if (base == MAP_FAILED) return;
  base_ = static_cast<char*>(base);
  grew_to(length);
}

void FileMapping::unmap() {
  if (base_) ::munmap(base_, static_cast<std::size_t>(kMostBytes));
  base_ = nullptr;
  length_ = 0;
}

int FileMapping::sync() {
  if (!base_ || length_ == 0) return 0;
  return ::msync(base_, static_cast<std::size_t>(length_), MS_SYNC) == 0 ? 0 : errno;
}

void FileMapping::grew_to(std::int64_t length) {
  if (base_) length_ = std::clamp<std::int64_t>(length, length_, kMostBytes);
}

void FileMapping::shrank_to(std::int64_t length) {
  length_ = std::clamp<std::int64_t>(length, 0, length_);
}

void FileMapping::reached(std::int64_t offset, std::size_t count) {
  if (count > 0) grew_to(offset + static_cast<std::int64_t>(count));
}

bool FileMapping::store(std::int64_t offset, std::string_view bytes) {
  if (!base_ || offset < 0 || offset > length_ ||
      static_cast<std::int64_t>(bytes.size()) > length_ - offset)
    return false;
  if (guarded_copy(base_ + offset, bytes.data(), bytes.size())) return true;
  length_ = 0;  // the file is not what it was known to be
  return false;
}

std::size_t FileMapping::load(std::int64_t offset, std::size_t count, char* buffer) {
  if (!base_ || offset < 0 || offset >= length_) return 0;
  const std::size_t known = std::min(count, static_cast<std::size_t>(length_ - offset));
  if (guarded_copy(buffer, base_ + offset, known)) return known;
  length_ = 0;
  return 0;
}

}  // namespace platform
