#pragma once
// Before a video file is opened or made in the full-screen program: its lock, and what the user
// is told when another ZORNIX writes it or the disk keeps no locks (store/writer_lock.h).

struct App;

namespace shell {

// For opening the file named in app.file: true to go on, with the lock held, or read-only as
// the user chose, or unlocked after the warning of a disk without locks; false when the user
// would rather choose another file.
bool claim_for_opening(App& app);

// For making the file anew: true to go on (the lock held, or a disk without locks, warned);
// false, told, while another program writes a file of that name.
bool claim_for_making(App& app);

}  // namespace shell
