#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <set>
#include <utility>

#include "platform/disk_files.h"
#include "platform/status.h"

namespace platform {
namespace {

using FileId = std::pair<dev_t, ino_t>;

// The lock files this process holds. Record locks are the process's, so this table must be too;
// a child made by fork inherits none of them.
std::set<FileId>& held() {
  static std::set<FileId> table;
  static pid_t owner = 0;
  if (owner != ::getpid()) {
    table.clear();
    owner = ::getpid();
  }
  return table;
}

// Another program may remove the lock file and make a new one while this one waits: a few
// tries are plenty, and a bound keeps a file system that plays tricks from holding us for ever.
constexpr int kTries = 8;

bool id_of_path(const std::string& path, FileId& id) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return false;
  id = {st.st_dev, st.st_ino};
  return true;
}

bool id_of_fd(int fd, FileId& id) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return false;
  id = {st.st_dev, st.st_ino};
  return true;
}

struct flock whole_file(short type) {
  struct flock l {};
  l.l_type = type;
  l.l_whence = SEEK_SET;
  l.l_start = 0;
  l.l_len = 0;  // to the end, however long
  return l;
}

// The process holding a lock on fd's file, 0 when none does (or it cannot be told).
int holder_of(int fd) {
  struct flock l = whole_file(F_WRLCK);
  if (::fcntl(fd, F_GETLK, &l) != 0 || l.l_type == F_UNLCK) return 0;
  return static_cast<int>(l.l_pid);
}

// Opens what stands under the lock's name, never through a link and never waiting on a pipe.
// -1 with `in_the_way` when it is no plain file (a link, a folder, a pipe), -1 with errno set
// when it cannot be opened.
int open_lock_file(const std::string& path, int flags, bool& in_the_way) {
  in_the_way = false;
  int f = ::open(path.c_str(), flags | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0666);
  if (f < 0) {
    in_the_way = errno == ELOOP || errno == EISDIR;
    return -1;
  }
  struct stat st {};
  if (::fstat(f, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(f);
    in_the_way = true;
    return -1;
  }
  return f;
}

bool held_here(const std::string& path) {
  FileId id;
  return id_of_path(path, id) && held().count(id) > 0;
}

}  // namespace

int take_file_lock(const std::string& path, int& fd, int& holder) {
  fd = -1;
  holder = 0;
  for (int tries = 0; tries < kTries; ++tries) {
    if (held_here(path)) {
      holder = static_cast<int>(::getpid());
      return status::kLockViolation;
    }
    bool in_the_way = false;
    int f = open_lock_file(path, O_RDWR | O_CREAT, in_the_way);
    if (in_the_way) {
      holder = kLockFileInTheWay;
      return status::kLockViolation;
    }
    if (f < 0) return status_for_errno(errno);
    struct flock l = whole_file(F_WRLCK);
    if (::fcntl(f, F_SETLK, &l) != 0) {
      const int error = errno;
      holder = error == EAGAIN || error == EACCES ? holder_of(f) : 0;
      ::close(f);
      if (error != EAGAIN && error != EACCES) return status_for_errno(error);
      if (holder != 0) return status::kLockViolation;
      continue;  // given up between the two questions: try again
    }
    FileId mine, named;
    if (id_of_fd(f, mine) && id_of_path(path, named) && mine == named) {
      held().insert(mine);
      fd = f;
      return 0;
    }
    ::close(f);  // the file was removed under the name meanwhile: it locks nothing any more
  }
  return status::kLockViolation;
}

void give_up_file_lock(int fd, const std::string& path) {
  if (fd < 0) return;
  FileId mine, named;
  const bool known = id_of_fd(fd, mine);
  if (known && id_of_path(path, named) && mine == named) ::unlink(path.c_str());
  if (known) held().erase(mine);
  ::close(fd);
}

int file_lock_holder(const std::string& path, int& holder) {
  holder = 0;
  if (held_here(path)) {
    holder = static_cast<int>(::getpid());
    return 0;
  }
  bool in_the_way = false;
  int f = open_lock_file(path, O_RDONLY, in_the_way);
  if (in_the_way) {
    holder = kLockFileInTheWay;
    return 0;
  }
  if (f < 0) return errno == ENOENT ? 0 : status_for_errno(errno);
  holder = holder_of(f);
  ::close(f);
  return 0;
}

}  // namespace platform
