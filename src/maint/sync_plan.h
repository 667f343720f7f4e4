#pragma once
// How a long operation (the CSV import, the text imports, Merge, Fix, Recover) makes what it
// writes durable. Its files stay open for the whole run. Each write is in the system's cache
// of the file at once and in the order made, so a program stopped at any moment (killed, its
// terminal gone) loses nothing: the order of the writes leaves what Recover mends. Only a
// power failure loses what the system had not yet written to the disk, and in no order that
// the program can choose. So the operation syncs its files at a bounded interval, after every
// kEntriesBetweenSyncs entries or kMillisecondsBetweenSyncs by the program's clock, whichever
// comes first, between two entries, and once more at its end: a power failure loses at most
// what came after the last sync.

#include "platform/clock.h"

namespace store {
struct Program;
}

namespace maint {

inline constexpr int kEntriesBetweenSyncs = 8000;
inline constexpr long kMillisecondsBetweenSyncs = 5000;

class SyncPlan {
 public:
  explicit SyncPlan(store::Program& app);
  // After each entry the operation has written and linked. 0, or the status of a sync the
  // user gave up, after which the operation stops as after a write given up.
  int entry_done();
  // At the end, whatever the end: the sync of what was written since the last one (or since
  // the start).
  int finish();
  int syncs() const { return syncs_; }

 private:
  int sync();

  store::Program& app_;
  int entries_ = 0;          // since the last sync
  platform::DateTime last_;  // the time of the last sync, or of the start
  int syncs_ = 0;
};

}  // namespace maint
