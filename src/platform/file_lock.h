#pragma once
// An exclusive lock held through a file of its own, for one writer per video file. It is a
// record lock (fcntl) on the whole lock file: the system tells who holds it, and gives it up
// with the process however that ends, so a program killed in the middle never leaves it held.
//
// A record lock belongs to the process and goes as soon as the process closes any descriptor of
// the locked file. Nothing but this lock opens the lock file, and the process keeps a table of
// the lock files it holds, so that no second descriptor of one is ever opened and closed: taking
// a lock the process holds already is answered as held, by this process.
//
// The lock file is removed when the lock is given up. Another program may have opened it just
// before: a lock is only taken on the file that still stands under the name.

#include <string>

namespace platform {

// The holder of a lock whose file is in the way: a symbolic link, a folder or anything else
// than a plain file stands under its name, which this program neither follows nor replaces.
inline constexpr int kLockFileInTheWay = -1;

// 0 with the lock taken (fd keeps it); status::kLockViolation with holder set to the process
// id of the program that holds it (0 when the system does not say, kLockFileInTheWay when no
// lock can be taken through what stands under the name); any other status when the file
// system keeps no locks or the lock file cannot be made.
int take_file_lock(const std::string& path, int& fd, int& holder);
void give_up_file_lock(int fd, const std::string& path);

// Who holds the lock of the file: 0 and holder 0 when nobody does, holder this process's id
// when it does itself, kLockFileInTheWay when something else than a plain file stands under the
// name; a status when it cannot be told.
int file_lock_holder(const std::string& path, int& holder);

}  // namespace platform
