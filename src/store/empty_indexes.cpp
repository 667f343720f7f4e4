/*
 * Resets a video file's counters, slots and free list in memory, then writes them out, pointer
 * file first.
 */
#include "store/empty_indexes.h"

#include "platform/keys.h"
#include "store/chain_cache.h"
#include "store/file_access.h"
#include "store/file_set.h"
#include "store/free_entries.h"
#include "store/pointer_file.h"
#include "store/program.h"

namespace store {

int write_empty_indexes(Program& app) {
  VideoFile& f = app.file;
  forget_chain_cache(app);
  forget_pointer_image(f);
  f.slots.fill(0);
  f.entry_count = 0;
  f.highest_entry = 0;
  f.free_list.fill(0);
  // Return starts again from the pointer file even when only the second write failed; any other
  // key returns the status, with memory already emptied.
  for (;;) {
    int st = write_at(app, f.pointer_handle, 0, pointer_bytes(f));
    std::string failed = pointer_file_path(f);
    if (st == 0) {
      st = write_at(app, f.available_handle, 0, free_list_bytes(f));
      failed = available_file_path(f);
    }
    if (st == 0) return 0;
    if (error_window(app, st, "write", failed) != keys::kReturn) return st;
  }
}

}  // namespace store
