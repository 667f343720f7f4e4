#include "maint/append_entry.h"

#include "entries/add_entries.h"
#include "search/program.h"
#include "store/entry_record.h"
#include "store/free_entries.h"
#include "store/index_chain.h"
#include "store/pointer_file.h"

namespace maint {

AppendResult append_entry(search::Program& app, const store::RecordBuffer& entry,
                          const std::function<int(int number)>& before_write) {
  entries::State& st = app.entries;
  store::VideoFile& f = app.file;
  st.batch.clear();
  st.free_position = f.free_list[1];
  const int n = entries::start_addition(app);
  if (n == 0) {
    // No number: a read the user gave up, or none left to give.
    return {f.status != 0 ? Appended::kGivenUp : Appended::kFull, 0};
  }
  if (before_write && before_write(n) != 0) {
    st.batch.clear();
    return {Appended::kGivenUp, 0};
  }
  const bool reused = st.free_position > 0;
  const int status = entries::write_addition(app, entry);
  st.batch.clear();
  if (status != 0) return {Appended::kGivenUp, 0};
  if (reused) {
    // Counted when it was claimed; the disk's list no longer holds it.
    f.free_list[1] = st.free_position;
  } else {
    store::count_new_entry(f, n);
  }

  store::RecordBuffer b = entry;
  b.field[store::kHeader] = store::empty_header();
  store::decode_header(b);
  store::set_all_update_flags(app);
  if (store::link_entry(app, n, b, false) != 0) {
    // Written and counted, in no index: Fix takes it in. The pointer file must count it too.
    store::save_counters(app);
    return {Appended::kGivenUp, n};
  }
  return {Appended::kDone, n};
}

}  // namespace maint
