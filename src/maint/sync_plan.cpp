#include "maint/sync_plan.h"

#include "store/file_access.h"
#include "store/program.h"

namespace maint {

SyncPlan::SyncPlan(store::Program& app) : app_(app), last_(app.clock.now()) {}

int SyncPlan::entry_done() {
  ++entries_;
  const platform::DateTime now = app_.clock.now();
  if (entries_ < kEntriesBetweenSyncs &&
      platform::milliseconds_between(last_, now) < kMillisecondsBetweenSyncs)
    return 0;
  return sync();
}

int SyncPlan::finish() {
  // Nothing to add to a sync after the last entry; a run that wrote no entry may have written
  // other things (blanked records, a count put right).
  return entries_ == 0 && syncs_ > 0 ? 0 : sync();
}

int SyncPlan::sync() {
  ++syncs_;
  entries_ = 0;
  last_ = app_.clock.now();
  return store::sync_set(app_);
}

}  // namespace maint
