#include "platform/disk_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/file_lock.h"
#include "platform/status.h"
#include "platform/whole_calls.h"
#include "text/text.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

constexpr int kFirstHandle = 5;

struct ErrnoStatus {
  int error_number;
  int status;
};

// A full disk is shown as a write fault: the user is told to check the disk, which is what
// helps. Anything not in the table is a general failure.
constexpr ErrnoStatus kErrnoStatus[] = {
    {ENOENT, status::kFileNotFound},       {ENOTDIR, status::kPathNotFound},
    {ENAMETOOLONG, status::kPathNotFound}, {ELOOP, status::kPathNotFound},
    {EMFILE, status::kTooManyOpenFiles},   {ENFILE, status::kTooManyOpenFiles},
    {EACCES, status::kAccessDenied},       {EPERM, status::kAccessDenied},
    {EISDIR, status::kAccessDenied},       {ETXTBSY, status::kAccessDenied},
    {EBADF, status::kInvalidHandle},       {EROFS, status::kWriteProtected},
    {ENOSPC, status::kWriteFault},         {EDQUOT, status::kWriteFault},
    {EFBIG, status::kWriteFault},          {ENXIO, status::kNotReady},
    {ENODEV, status::kNotReady},
#ifdef ENOMEDIUM
    {ENOMEDIUM, status::kNotReady},
#endif
    {EIO, status::kGeneralFailure},
};

char upper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool same_name(std::string_view a, std::string_view b) {
  return a.size() == b.size() && text::upper_cased(a) == text::upper_cased(b);
}

bool is_directory(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool on_disk(const fs::path& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

// The entry of folder whose name is `name` whatever the case: the exact spelling when it is
// there, else the first in name order; empty when there is none.
std::string match_entry(const fs::path& folder, const std::string& name) {
  if (on_disk(folder / name)) return name;
  std::string best;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::string candidate = it->path().filename().string();
    if (same_name(candidate, name) && (best.empty() || candidate < best)) best = candidate;
  }
  return best;
}

bool dos_name_char(char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  return std::string_view("!#$%&'()-@^_`{}~").find(c) != std::string_view::npos;
}

// A name or pattern in its 11-character directory form: stem and ending blank-filled, a "*"
// filling the rest of its part with "?" (so "*" alone matches only names without an ending).
std::string directory_form(std::string_view name) {
  std::size_t dot = name.find('.');
  auto part = [](std::string_view p, std::size_t width) {
    std::string out;
    for (char c : p) {
      if (out.size() == width) break;
      if (c == '*') {
        out.resize(width, '?');
        break;
      }
      out += upper(c);
    }
    out.resize(width, ' ');
    return out;
  };
  return part(name.substr(0, dot), 8) +
         part(dot == std::string_view::npos ? "" : name.substr(dot + 1), 3);
}

bool matches(const std::string& pattern_form, std::string_view name) {
  std::string form = directory_form(name);
  for (std::size_t i = 0; i < form.size(); ++i)
    if (pattern_form[i] != '?' && pattern_form[i] != form[i]) return false;
  return true;
}

int synced_folder(const std::string& folder) {
  const int error = sync_folder(folder);
  return error == 0 ? 0 : status_for_errno(error);
}

// Writes the bytes through the file itself, a call at a time until all are written.
int write_through(int fd, std::int64_t offset, std::string_view bytes, std::size_t& written) {
  while (written < bytes.size()) {
    ssize_t n = ::pwrite(fd, bytes.data() + written, bytes.size() - written,
                         static_cast<off_t>(offset + written));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return status_for_errno(errno);
    if (n == 0) return status::kWriteFault;
    written += static_cast<std::size_t>(n);
  }
  return 0;
}

}  // namespace

bool fits_8_3(std::string_view name) {
  std::size_t dot = name.find('.');
  std::string_view stem = name.substr(0, dot);
  std::string_view ending = dot == std::string_view::npos ? "" : name.substr(dot + 1);
  if (stem.empty() || stem.size() > 8 || ending.size() > 3) return false;
  if (dot != std::string_view::npos && ending.empty()) return false;
  return std::all_of(stem.begin(), stem.end(), dos_name_char) &&
         std::all_of(ending.begin(), ending.end(), dos_name_char);
}

int status_for_errno(int error_number) {
  for (const auto& row : kErrnoStatus)
    if (row.error_number == error_number) return row.status;
  return status::kGeneralFailure;
}

struct DiskFiles::Split {
  std::string folder;  // the real folder the name's last part lives in
  std::string name;    // the last part, as on the disk when it is there, else as spelled
  bool found = false;  // the last part is on the disk
  bool plain = false;  // no drive and no folder in the name
};

DiskFiles::DiskFiles(std::string working_folder, std::map<char, std::string> drives)
    : working_(std::move(working_folder)), drives_(std::move(drives)) {}

DiskFiles::~DiskFiles() {
  for (auto& f : open_)
    if (f.fd >= 0 && !f.replacement.begun()) ::close(f.fd);
  for (auto& l : locks_) give_up_file_lock(l.fd, l.path);
}

std::unique_ptr<DiskFiles> DiskFiles::from_environment() {
  std::error_code ec;
  auto disk = std::make_unique<DiskFiles>(fs::current_path(ec).string(), drives_from_environment());
  disk->set_program_folder(installed_data_folder());
  disk->kill_as_the_environment_says();
  return disk;
}

void DiskFiles::kill_as_the_environment_says() {
  const char* n = std::getenv("ZORNIX_KILL_BEFORE_WRITE");
  kill_before_write_ = n ? std::atol(n) : 0;
}

std::map<char, std::string> DiskFiles::drives_from_environment() {
  std::map<char, std::string> drives;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    std::string variable = std::string("ZORNIX_DRIVE_") + letter;
    if (const char* folder = std::getenv(variable.c_str())) drives[letter] = folder;
  }
  return drives;
}

std::string DiskFiles::installed_data_folder() {
  if (const char* home = std::getenv("ZORNIX_HOME"); home && *home) return home;
#ifdef ZORNIX_DATA_FROM_PROGRAM
  // An installed program has its data folder beside it (bin/../share/zornix).
  std::error_code ec;
  fs::path program = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    fs::path beside = program.parent_path() / ZORNIX_DATA_FROM_PROGRAM;
    if (fs::is_directory(beside, ec)) return beside.lexically_normal().string();
  }
#endif
#ifdef ZORNIX_DATA_DIR
  return ZORNIX_DATA_DIR;
#else
  return {};
#endif
}

void DiskFiles::map_drive(char letter, std::string folder) {
  drives_[upper(letter)] = std::move(folder);
}

bool DiskFiles::drive_mapped(char letter) const {
  return drives_.count(upper(letter)) > 0;
}

int DiskFiles::split(std::string_view dos_name, Split& out) const {
  dos_name = dos_name.substr(0, dos_name.find('\0'));
  std::string folder = working_;
  bool drive = dos_name.size() >= 2 && dos_name[1] == ':';
  if (drive) {
    auto mapped = drives_.find(upper(dos_name[0]));
    if (mapped != drives_.end()) folder = mapped->second;
    dos_name.remove_prefix(2);
  }
  if (folder.empty() || !is_directory(folder)) return status::kNotReady;

  std::vector<std::string> parts(1);
  for (char c : dos_name) {
    if (c == '\\' || c == '/')
      parts.emplace_back();
    else
      parts.back() += c;
  }
  out.name = parts.back();
  parts.pop_back();
  out.plain = !drive && parts.empty();

  // Walk the folders, matching each against the disk; ".." may not leave the drive's folder.
  fs::path path = folder;
  std::vector<fs::path> walked;
  for (const auto& part : parts) {
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (walked.empty()) return status::kPathNotFound;
      path = walked.back();
      walked.pop_back();
      continue;
    }
    std::string on_disk = match_entry(path, part);
    if (on_disk.empty() || !is_directory((path / on_disk).string())) return status::kPathNotFound;
    walked.push_back(path);
    path /= on_disk;
  }
  out.folder = path.string();
  out.found = false;
  if (!out.name.empty()) {
    std::string on_disk = match_entry(path, out.name);
    if (!on_disk.empty()) {
      out.name = on_disk;
      out.found = true;
    }
  }
  return 0;
}

bool DiskFiles::program_file(Split& s) const {
  const auto set = std::find_if(sets_.begin(), sets_.end(), [&](const ProgramFileSet& p) {
    return matches(directory_form(p.members), s.name);
  });
  if (set == sets_.end()) {
    // A file of its own: from the working folder, else from the program folder.
    if (s.found || program_folder_.empty()) return true;
    std::string in_program_folder = match_entry(program_folder_, s.name);
    if (in_program_folder.empty()) return true;
    s.folder = program_folder_;
    s.name = in_program_folder;
    return true;
  }
  for (const std::string& folder : {working_, program_folder_}) {
    if (folder.empty() || !is_directory(folder)) continue;
    const bool holds_set = std::all_of(set->marks.begin(), set->marks.end(), [&](const auto& mark) {
      return !match_entry(folder, mark).empty();
    });
    if (!holds_set) continue;
    const std::string on_disk = match_entry(folder, s.name);
    s.folder = folder;
    s.name = on_disk.empty() ? s.name : on_disk;
    s.found = !on_disk.empty();
    return true;
  }
  return false;
}

int DiskFiles::resolve(std::string_view dos_name, std::string& path) const {
  Split s;
  int status = split(dos_name, s);
  if (status != 0) return status;
  path = (fs::path(s.folder) / s.name).string();
  return 0;
}

DiskFiles::OpenFile* DiskFiles::find(int handle) {
  std::size_t i = static_cast<std::size_t>(handle - kFirstHandle);
  if (handle < kFirstHandle || i >= open_.size() || open_[i].fd < 0) return nullptr;
  return &open_[i];
}

int DiskFiles::open(std::string_view dos_name, int mode, int access, int& handle) {
  handle = 0;
  if (mode != kModeCreate && mode != kModeOpen && mode != kModeReplace) return status::kBadMode;
  if (access < kAccessRead || access > kAccessReadWrite) return status::kInvalidAccess;
  Split s;
  int status = split(dos_name, s);
  if (status != 0) return status;
  if (s.plain && mode == kModeOpen && access == kAccessRead && !program_file(s))
    return status::kFileNotFound;
  std::string path = (fs::path(s.folder) / s.name).string();

  OpenFile file;
  if (mode == kModeReplace) {
    status = open_replacement(path, file);
    if (status != 0) return status;
  } else {
    // Not blocking: opening a pipe for reading would otherwise wait for a writer for ever. Only
    // regular files are kept, and for them the flag is taken off again.
    int flags = O_CLOEXEC | O_NONBLOCK;
    if (mode == kModeCreate)
      flags |= O_RDWR | O_CREAT | O_TRUNC;
    else
      flags |= access == kAccessRead ? O_RDONLY : access == 1 ? O_WRONLY : O_RDWR;
    // What is written goes into the file of that name, not into whatever a link put there in
    // its place points to.
    const bool writing = mode == kModeCreate || access != kAccessRead;
    if (writing) flags |= O_NOFOLLOW;
    int fd = ::open(path.c_str(), flags, 0666);
    if (fd < 0) return writing && errno == ELOOP ? status::kAccessDenied : status_for_errno(errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      ::close(fd);
      return status::kAccessDenied;  // a folder or a device is not a file to the program
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    file.fd = fd;
    file.writable = writing;
    file.created = mode == kModeCreate;
    file.written = file.created;
    file.path = path;
    if (mode == kModeCreate || access == kAccessReadWrite) {
      file.mapping.map(fd, st.st_size);
      file.end = st.st_size;
    }
  }
  auto free_slot =
      std::find_if(open_.begin(), open_.end(), [](const OpenFile& f) { return f.fd < 0; });
  if (free_slot == open_.end()) free_slot = open_.insert(open_.end(), OpenFile{});
  *free_slot = std::move(file);
  handle = kFirstHandle + static_cast<int>(free_slot - open_.begin());
  return 0;
}

int DiskFiles::open_replacement(const std::string& path, OpenFile& file) {
  struct stat st {};
  // A folder or a device is not a file to the program, here neither.
  if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return status::kAccessDenied;
  if (int error = file.replacement.begin(path, false); error != 0) return status_for_errno(error);
  file.fd = file.replacement.fd();
  file.writable = true;
  file.path = path;
  return 0;
}

int DiskFiles::discard(int handle) {
  OpenFile* f = find(handle);
  if (!f) return status::kInvalidHandle;
  if (!f->replacement.begun()) return close(handle);
  f->replacement.abandon();
  *f = OpenFile{};
  return 0;
}

int DiskFiles::close(int handle) {
  OpenFile* f = find(handle);
  if (!f) return status::kInvalidHandle;
  // The file stays open when it cannot be made durable, so that trying again can still do it.
  if (f->replacement.begun()) {
    if (int error = f->mapping.sync(); error != 0) return status_for_errno(error);
    if (int error = f->replacement.finish(); error != 0) return status_for_errno(error);
    *f = OpenFile{};
    return 0;
  }
  // Nothing written since it was opened or synced: nothing to wait for.
  if (f->written)
    if (int status = make_durable(*f); status != 0) return status;
  // After a successful fsync the data is on the disk (the stores into its memory too); an
  // error from close itself says nothing more, and closing again would be wrong.
  f->mapping.unmap();
  ::close(f->fd);
  *f = OpenFile{};
  return 0;
}

int DiskFiles::make_durable(OpenFile& f) {
  if (int error = f.mapping.sync(); error != 0) return status_for_errno(error);
  if (f.writable && ::fsync(f.fd) != 0 && errno != EINVAL) return status_for_errno(errno);
  return made_known(f);
}

int DiskFiles::made_known(OpenFile& f) {
  return f.created ? synced_folder(fs::path(f.path).parent_path().string()) : 0;
}

int DiskFiles::sync(int handle) {
  OpenFile* f = find(handle);
  if (!f) return status::kInvalidHandle;
  if (!f->written) return 0;
  // The system keeps one copy of a file's pages, which the file's own sync writes out whoever
  // changed them, the stores into its memory too; the length with them, the times not: each
  // sync is one wait for the disk.
  if (f->writable && ::fdatasync(f->fd) != 0 && errno != EINVAL) return status_for_errno(errno);
  if (int status = made_known(*f); status != 0) return status;
  // Its name is durable with its folder now: closing it need not sync the folder again. (A
  // file for other programs takes its name only when it is closed.)
  f->created = false;
  f->written = false;
  return 0;
}

int DiskFiles::read(int handle, std::int64_t offset, std::size_t count, char* buffer,
                    std::size_t& got) {
  got = 0;
  OpenFile* f = find(handle);
  if (!f) return status::kInvalidHandle;
  got = f->mapping.load(offset, count, buffer);
  while (got < count && (f->end < 0 || offset + static_cast<std::int64_t>(got) < f->end)) {
    ssize_t n = ::pread(f->fd, buffer + got, count - got, static_cast<off_t>(offset + got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return status_for_errno(errno);
    if (n == 0) break;  // the end of the file
    got += static_cast<std::size_t>(n);
  }
  f->mapping.reached(offset, got);
  return 0;
}

int DiskFiles::write(int handle, std::int64_t offset, std::string_view bytes,
                     std::size_t& written) {
  written = 0;
  OpenFile* f = find(handle);
  if (!f) return status::kInvalidHandle;
  kill_point();
  f->written = true;
  if (f->mapping.store(offset, bytes)) {
    written = bytes.size();
    return 0;
  }
  // Past the end of what the file is known to hold, or a page the system could not give: the
  // file itself takes the write and tells what went wrong, if anything.
  const int status = write_through(f->fd, offset, bytes, written);
  f->mapping.reached(offset, written);
  if (f->end >= 0) f->end = std::max(f->end, offset + static_cast<std::int64_t>(written));
  return status;
}

void DiskFiles::kill_point() {
  if (kill_before_write_ > 0 && ++writes_ == kill_before_write_) ::raise(SIGKILL);
}

int DiskFiles::resize(int handle, std::int64_t length) {
  OpenFile* f = find(handle);
  if (!f) return status::kInvalidHandle;
  kill_point();
  f->written = true;
  if (::ftruncate(f->fd, static_cast<off_t>(length)) != 0) return status_for_errno(errno);
  f->mapping.shrank_to(length);
  if (f->end >= 0) f->end = length;
  return 0;
}

int DiskFiles::rename(std::string_view from, std::string_view to) {
  Split old_name, new_name;
  int status = split(from, old_name);
  if (status == 0) status = split(to, new_name);
  if (status != 0) return status;
  if (!old_name.found) return status::kFileNotFound;
  kill_point();
  const std::string old_path = (fs::path(old_name.folder) / old_name.name).string();
  const std::string new_path = (fs::path(new_name.folder) / new_name.name).string();
  if (::rename(old_path.c_str(), new_path.c_str()) != 0) return status_for_errno(errno);
  return synced_folder(new_name.folder);
}

int DiskFiles::size(int handle, std::int64_t& length) {
  length = 0;
  OpenFile* f = find(handle);
  if (!f) return status::kInvalidHandle;
  if (f->end >= 0) {
    length = f->end;
    return 0;
  }
  struct stat st {};
  if (::fstat(f->fd, &st) != 0) return status_for_errno(errno);
  length = st.st_size;
  return 0;
}

int DiskFiles::lock(std::string_view dos_name, int& lock_handle, int& holder) {
  lock_handle = 0;
  holder = 0;
  std::string path;
  if (int status = resolve(dos_name, path); status != 0) return status;
  HeldLock held;
  held.path = path;
  if (int status = take_file_lock(path, held.fd, holder); status != 0) return status;
  auto free_slot =
      std::find_if(locks_.begin(), locks_.end(), [](const HeldLock& l) { return l.fd < 0; });
  if (free_slot == locks_.end()) free_slot = locks_.insert(locks_.end(), HeldLock{});
  *free_slot = std::move(held);
  lock_handle = 1 + static_cast<int>(free_slot - locks_.begin());
  return 0;
}

void DiskFiles::unlock(int lock_handle) {
  std::size_t i = static_cast<std::size_t>(lock_handle - 1);
  if (lock_handle < 1 || i >= locks_.size() || locks_[i].fd < 0) return;
  give_up_file_lock(locks_[i].fd, locks_[i].path);
  locks_[i] = HeldLock{};
}

int DiskFiles::lock_holder(std::string_view dos_name, int& holder) {
  holder = 0;
  std::string path;
  if (int status = resolve(dos_name, path); status != 0) return status;
  return file_lock_holder(path, holder);
}

int DiskFiles::find_first(std::string_view pattern, int attributes, std::string& name) {
  listing_.clear();
  listed_ = 0;
  name.clear();
  Split s;
  int status = split(pattern, s);
  if (status != 0) return status;
  // The pattern's last part is taken as typed, not as matched on the disk.
  pattern = pattern.substr(0, pattern.find('\0'));
  std::size_t cut = pattern.find_last_of("\\/:");
  std::string_view wild = cut == std::string_view::npos ? pattern : pattern.substr(cut + 1);
  std::string form = directory_form(wild.empty() ? "*.*" : wild);

  std::error_code ec;
  for (fs::directory_iterator it(s.folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::string entry = it->path().filename().string();
    std::error_code kind;
    bool wanted =
        it->is_regular_file(kind) || ((attributes & kAttributeDirectory) && it->is_directory(kind));
    if (wanted && fits_8_3(entry) && matches(form, entry))
      listing_.push_back(text::upper_cased(entry));
  }
  if (ec) return status_for_errno(ec.value());
  std::sort(listing_.begin(), listing_.end());
  // Names that differ only in case on the disk are one name to the program.
  listing_.erase(std::unique(listing_.begin(), listing_.end()), listing_.end());
  return find_next(name);
}

int DiskFiles::find_next(std::string& name) {
  if (listed_ >= listing_.size()) {
    name.clear();
    return status::kNoMoreFiles;
  }
  name = listing_[listed_++];
  return 0;
}

}  // namespace platform
