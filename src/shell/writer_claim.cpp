/*
 * Both claims try for the lock through the same helper and go on unless another program holds it.
 * Only then do they differ: opening may still go on read-only, while making a file anew is
 * refused.
 */
#include "shell/writer_claim.h"

#include <string>

#include "platform/status.h"
#include "screen/message_box.h"
#include "screen/prompts.h"
#include "shell/app.h"
#include "store/file_set.h"
#include "store/writer_lock.h"

namespace shell {
namespace {

void no_locks_warning(App& app) {
  screen::message_and_key(
      app, {store::entry_stem(app.file) + " cannot be locked on", "this disk: another ZORNIX",
            "could write it at the same", "time.  Press any key: "});
}

// Takes the lock: true when another program holds it (holder its process), after warning of a
// disk that keeps no locks otherwise.
bool taken_elsewhere(App& app, int& holder) {
  const int status = store::lock_video_file(app, holder);
  if (status == status::kLockViolation) return true;
  if (store::unlocked_disk(status)) no_locks_warning(app);
  return false;
}

}  // namespace

bool claim_for_opening(App& app) {
  int holder = 0;
  if (!taken_elsewhere(app, holder)) return true;
  screen::MessageBox box = screen::message_box(
      app, {store::held_elsewhere(store::entry_stem(app.file), holder),
            "Open it read-only, to search, view,", "list, print and export it"});
  // The prompt is empty because the last line of the box already asks the question, so the box
  // must stay up until the answer is in.
  const char answer = screen::yes_no(app, "");
  screen::erase_message_box(app, box);
  // Set for either answer, so that N also clears a read_only left from before.
  app.file.read_only = answer == 'Y';
  return app.file.read_only;
}

bool claim_for_making(App& app) {
  int holder = 0;
  if (!taken_elsewhere(app, holder)) return true;
  screen::message_and_key(app, {store::held_elsewhere(store::entry_stem(app.file), holder),
                                "It cannot be made anew now.", "Press any key: "});
  return false;
}

}  // namespace shell
