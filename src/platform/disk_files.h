#pragma once
// The program's disk on the real file system. A DOS name ("A:\FILMS\FILMS.V", "TU1.V0") is
// turned into a path: the drive letter picks a folder (the working folder unless mapped
// elsewhere), backslashes become separators and every part is matched against the disk without
// regard to case, because files copied from DOS disks are often in lower case. New files get the
// name as the program spells it. System errors come back as the status numbers of files.h.
//
// Listings hold normal files whose names fit the 8.3 form, sorted, given as the name stored on
// the disk in upper case ("films.vna" is listed as "FILMS.VNA" and opens under that name).
//
// A file opened for writing (created, or opened for reading and writing: the video file's own
// files) is never one reached through a symbolic link put in its place: that is refused as
// status 261. Locks are record locks on a lock file (platform/file_lock.h).

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_mapping.h"
#include "platform/files.h"
#include "platform/replaced_file.h"

namespace platform {

inline constexpr int kAttributeDirectory = 0x10;  // find_first: list folders as well

// The status number for a system error number: one table for the whole program.
int status_for_errno(int error_number);

// NAME.EXT with a name of 1..8 and an ending of 1..3 characters, or NAME alone, of the
// characters DOS takes in names: the names a listing holds.
bool fits_8_3(std::string_view name);

// Files that come with the program and belong together, such as a list and the texts it
// names: the set is read from one folder, the working folder or else the program folder,
// whichever holds every one of its marks, and a name of the set is looked for there only.
struct ProgramFileSet {
  std::vector<std::string> marks;  // the names that folder must hold
  std::string members;             // the names of the set, as a pattern with wild cards
};

class DiskFiles : public Files {
 public:
  // working_folder: where names without a drive live and where unmapped drives point.
  // drives: folder of a drive letter (upper case); an empty folder means "no such drive".
  explicit DiskFiles(std::string working_folder, std::map<char, std::string> drives = {});
  ~DiskFiles() override;
  DiskFiles(const DiskFiles&) = delete;
  DiskFiles& operator=(const DiskFiles&) = delete;

  // The real program's disk: the current folder, ZORNIX_DRIVE_A..Z for the drive letters and
  // the installed data folder as program folder: ZORNIX_HOME, else the data folder installed
  // beside the program, else the one set at build time (the source tree's).
  //
  // ZORNIX_KILL_BEFORE_WRITE=N makes the program kill itself with SIGKILL just before its Nth
  // write, for the end-to-end test that stops it at every write point of a run in turn (a
  // power failure at that moment). Unset, nothing of it is there.
  static std::unique_ptr<DiskFiles> from_environment();
  // The kill point of ZORNIX_KILL_BEFORE_WRITE, for a disk made otherwise (a command's).
  void kill_as_the_environment_says();
  static std::map<char, std::string> drives_from_environment();
  static std::string installed_data_folder();

  void map_drive(char letter, std::string folder);
  // Whether the drive letter was given a folder (else it stands for the working folder).
  bool drive_mapped(char letter) const;
  // A plain name (no drive, no folder) opened for reading that is not in the working folder is
  // looked for here: the files that come with the program. Empty: no such folder.
  void set_program_folder(std::string folder) { program_folder_ = std::move(folder); }
  // The names of these sets are read as their set is, from one folder of the two.
  void set_program_file_sets(std::vector<ProgramFileSet> sets) { sets_ = std::move(sets); }

  int open(std::string_view dos_name, int mode, int access, int& handle) override;
  int close(int handle) override;
  // fdatasync, and the folder's fsync once for a file it made; nothing when nothing was
  // written since the last sync. A close after it has nothing to wait for.
  int sync(int handle) override;
  int discard(int handle) override;
  int read(int handle, std::int64_t offset, std::size_t count, char* buffer,
           std::size_t& got) override;
  int write(int handle, std::int64_t offset, std::string_view bytes, std::size_t& written) override;
  int size(int handle, std::int64_t& length) override;
  int resize(int handle, std::int64_t length) override;
  // Made durable at once, the folder synced; counted as a write by ZORNIX_KILL_BEFORE_WRITE.
  int rename(std::string_view from, std::string_view to) override;
  int find_first(std::string_view pattern, int attributes, std::string& name) override;
  int find_next(std::string& name) override;
  int lock(std::string_view dos_name, int& lock_handle, int& holder) override;
  void unlock(int lock_handle) override;
  int lock_holder(std::string_view dos_name, int& holder) override;
  int real_path(std::string_view dos_name, std::string& path) override {
    return resolve(dos_name, path);
  }

  // The path a DOS name stands for (the name part matched on the disk when it exists there);
  // status 0, or 2 / 259 when the drive or a folder is not there.
  int resolve(std::string_view dos_name, std::string& path) const;

 private:
  struct OpenFile {
    int fd = -1;
    bool writable = false;
    bool created = false;  // made by this open: its folder is synced for it
    bool written = false;  // written since it was opened or last synced
    // For a video file's own file, opened for writing: its length as this program made it, so
    // that the size and a read past the end ask the system nothing (one program writes a video
    // file, under its lock). -1 for any other file.
    std::int64_t end = -1;
    std::string path;
    // The file's bytes in memory when it is open for reading and writing: the many small
    // writes and reads of linking go there instead of to system calls.
    FileMapping mapping;
    // Opened to replace a file for other programs: what takes its place when closed.
    ReplacedFile replacement;
  };
  struct HeldLock {
    int fd = -1;
    std::string path;
  };
  struct Split;
  int split(std::string_view dos_name, Split& out) const;
  void kill_point();
  // What close makes durable: the file's memory and the file, and the name of one it made;
  // 0 or the status.
  static int make_durable(OpenFile& f);
  // The name of a file it made, in its folder.
  static int made_known(OpenFile& f);
  // Where a plain name opened for reading is read from; false when its set has no folder.
  bool program_file(Split& s) const;
  OpenFile* find(int handle);

  std::string working_;
  std::map<char, std::string> drives_;
  std::string program_folder_;
  int open_replacement(const std::string& path, OpenFile& file);

  std::vector<ProgramFileSet> sets_;
  std::vector<OpenFile> open_;   // handle 5 + i
  std::vector<HeldLock> locks_;  // lock handle 1 + i
  std::vector<std::string> listing_;
  std::size_t listed_ = 0;
  long kill_before_write_ = 0;  // 0: never
  long writes_ = 0;
};

}  // namespace platform
