/*
 * Drives the program's entry code without its screens, through the state the App holds. Changing
 * and deleting both go through view() first, which loads the entry into app.current, and do
 * nothing when that read fails. check() works from the bytes on the disk instead, not from the
 * App's open file.
 */
#include "operations.h"

#include <set>

#include "entries/add_entries.h"
#include "entries/change_entry.h"
#include "store/entry_record.h"
#include "store/free_entries.h"
#include "store/index_slots.h"
#include "store/video_file_bytes.h"
#include "text/text.h"

namespace fuzz {

std::vector<int> walk_chains(App& app) {
  std::vector<int> met;
  std::set<int> in_use;
  for (int i = 1; i <= store::kIndexes; ++i) {
    if (!app.file.index_on[i]) continue;
    // Fresh for each index but shared by its slots: links 3, 5, 3 stop at the second 3, and a
    // chain running into an earlier one of the same index ends there.
    std::set<int> passed;
    const store::SlotRange region = store::index_region(i);
    for (int s = region.first; s <= region.last; ++s) {
      for (int k = app.file.slots[s]; k != 0 && passed.insert(k).second;) {
        store::RecordBuffer b;
        if (store::read_entry(app, k, b, true) != 0) break;
        if (b.status == 1 && in_use.insert(k).second) met.push_back(k);
        k = b.next[i];
      }
    }
  }
  return met;
}

std::vector<int> add_batch(App& app, const std::vector<store::RecordBuffer>& added) {
  entries::State& st = app.entries;
  st.batch.clear();
  st.free_position = app.file.free_list[1];
  for (const store::RecordBuffer& b : added) {
    if (entries::start_addition(app) == 0) break;
    if (entries::write_addition(app, b) != 0) {
      // Drops the number whose write failed, so that the batch link below takes only written
      // entries.
      st.batch.pop_back();
      break;
    }
  }
  const std::vector<int> numbers = st.batch;
  if (!numbers.empty()) entries::link_batch(app);
  return numbers;
}

bool view(App& app, int n) {
  app.entries.current_entry = n;
  if (store::read_entry(app, n, app.current) != 0) return false;
  for (int f = 1; f <= 6; ++f)
    app.entries.kept_key_fields[f] = text::trim_right(app.current.field[f]);
  return true;
}

void change_entry(App& app, int n, const std::array<std::string, 7>& fields) {
  if (!view(app, n)) return;
  // Overwritten only after view() has kept the old key fields; the rest of the record stays as
  // read.
  for (int f = 1; f <= 6; ++f) app.current.field[f] = fields[f];
  entries::save_changed_entry(app, app.current);
}

void delete_entry(FuzzProgram& p, int n) {
  if (!view(p.app, n)) return;
  // Queued before the question is asked, since a wait with nothing typed is answered with Esc.
  p.keyboard.type("D");
  entries::delete_question(p.app, p.app.current);
}

bool check(FuzzProgram& p, const char* entry_file, store::CheckReport& report) {
  store::VideoFileBytes bytes;
  if (store::read_video_file_bytes(p.files, entry_file, bytes).status != 0) return false;
  report = store::check_video_file(p.app.tables, bytes);
  for (const store::Fault& f : report.faults) expect(!f.text.empty(), "a fault is named");
  report.mend_line();
  return true;
}

}  // namespace fuzz
