#include "platform/replaced_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <utility>

#include "platform/whole_calls.h"

namespace platform {
namespace {

// Copies what the old file holds into the new one.
int copy_from(const std::string& path, int to) {
  int from = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (from < 0) return errno == ENOENT ? 0 : errno;
  char buffer[1 << 16];
  int error = 0;
  for (;;) {
    ssize_t n = ::read(from, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error = errno;
    if (n <= 0) break;
    if ((error = write_all(to, {buffer, static_cast<std::size_t>(n)})) != 0) break;
  }
  ::close(from);
  return error;
}

std::string temporary_prefix(const std::filesystem::path& target) {
  return "." + target.filename().string() + ".new-";
}

// The new files for the target that a program killed before it finished left behind: each one
// whose program has gone is removed. One of a program still running, or of a process that has
// taken its number since, stays; the look is bounded by a large folder's names.
void remove_leftovers(const std::string& target) {
  namespace fs = std::filesystem;
  const fs::path t(target);
  const std::string prefix = temporary_prefix(t);
  std::error_code ec;
  fs::directory_iterator it(t.parent_path().empty() ? fs::path(".") : t.parent_path(), ec);
  for (int looked = 0; !ec && it != fs::directory_iterator() && looked < 100000;
       it.increment(ec), ++looked) {
    const std::string name = it->path().filename().string();
    if (name.rfind(prefix, 0) != 0) continue;
    // PID-N after the prefix, digits only.
    const std::string rest = name.substr(prefix.size());
    const std::size_t dash = rest.find('-');
    if (dash == 0 || dash == std::string::npos || dash > 9 || dash + 1 == rest.size() ||
        rest.find_first_not_of("0123456789-") != std::string::npos ||
        rest.find('-', dash + 1) != std::string::npos)
      continue;
    const pid_t pid = static_cast<pid_t>(std::stol(rest.substr(0, dash)));
    if (pid <= 0 || pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH) continue;
    struct stat st {};
    if (::lstat(it->path().c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(it->path().c_str());
  }
}

// A new file beside the target, under a name no listing of the program shows.
int make_temporary(const std::string& target, std::string& made) {
  const std::filesystem::path t(target);
  for (int n = 0; n < 100; ++n) {
    std::filesystem::path candidate =
        t.parent_path() /
        (temporary_prefix(t) + std::to_string(::getpid()) + "-" + std::to_string(n));
    int fd = ::open(candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) {
      made = candidate.string();
      return fd;
    }
    if (errno != EEXIST) return -1;
  }
  errno = EEXIST;
  return -1;
}

}  // namespace

ReplacedFile::~ReplacedFile() {
  abandon();
}

ReplacedFile::ReplacedFile(ReplacedFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      straight_(other.straight_),
      target_(std::move(other.target_)),
      temporary_(std::move(other.temporary_)) {}

ReplacedFile& ReplacedFile::operator=(ReplacedFile&& other) noexcept {
  if (this != &other) {
    abandon();
    fd_ = std::exchange(other.fd_, -1);
    straight_ = other.straight_;
    target_ = std::move(other.target_);
    temporary_ = std::move(other.temporary_);
  }
  return *this;
}

int ReplacedFile::begin(const std::string& path, bool keep) {
  abandon();
  target_ = path;
  struct stat st {};
  // A device or a pipe, whether named by a link or not, cannot be one of the video file's
  // files and holds nothing to keep: it is written into.
  const bool there = ::stat(path.c_str(), &st) == 0;
  if (there && S_ISDIR(st.st_mode)) return EISDIR;
  if (there && !S_ISREG(st.st_mode)) {
    fd_ = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    straight_ = fd_ >= 0;
    return fd_ >= 0 ? 0 : errno;
  }
  straight_ = false;
  remove_leftovers(path);
  int fd = make_temporary(path, temporary_);
  if (fd < 0) return errno;
  fd_ = fd;
  struct stat own {};
  // The file itself (not a link to one) keeps its permissions.
  if (::lstat(path.c_str(), &own) == 0 && S_ISREG(own.st_mode)) {
    [[maybe_unused]] int kept = ::fchmod(fd_, own.st_mode & 07777);
  }
  if (int error = keep ? copy_from(path, fd_) : 0; error != 0) {
    abandon();
    return error;
  }
  return 0;
}

int ReplacedFile::write(std::string_view bytes) {
  if (fd_ < 0) return EBADF;
  return write_all(fd_, bytes);
}

int ReplacedFile::finish() {
  if (fd_ < 0) return EBADF;
  if (straight_) {
    int error = ::close(fd_) == 0 ? 0 : errno;
    fd_ = -1;
    return error == EINTR ? 0 : error;
  }
  if (::fsync(fd_) != 0 && errno != EINVAL) return errno;
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) return errno;
  ::close(fd_);
  fd_ = -1;
  temporary_.clear();
  return sync_folder(folder_of(target_));
}

void ReplacedFile::abandon() {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
  if (!straight_ && !temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
}

}  // namespace platform
