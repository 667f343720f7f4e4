// A whole video file, its six files in one input (video_set_input.h): the checker reads it as
// bytes; then the program opens it as the Access menu does, walks every chain of every index
// that is ON as a search does, adds two entries, changes one and deletes one, walks the chains
// again and checks the files once more. Every error window is answered with Esc.
//
// Any files at all must give a report, an open that ends, walks and operations that end and
// never write outside the layout (the disk in memory aborts on such a write); and a file the
// checker finds sound must still be sound after the additions, the change and the deletion.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "entries/add_entries.h"
#include "entries/change_entry.h"
#include "fuzz_program.h"
#include "shell/choose_file.h"
#include "store/entry_record.h"
#include "store/file_check.h"
#include "store/free_entries.h"
#include "store/index_slots.h"
#include "store/video_file_bytes.h"
#include "text/text.h"
#include "video_set_input.h"

namespace {

constexpr char kEntryFile[] = "FUZZ.V";

// The checker's report on the files as the disk now holds them; unreadable files give none.
bool check(fuzz::FuzzProgram& p, store::CheckReport& report) {
  store::VideoFileBytes bytes;
  if (store::read_video_file_bytes(p.files, kEntryFile, bytes).status != 0) return false;
  report = store::check_video_file(p.app.tables, bytes);
  for (const store::Fault& f : report.faults) fuzz::expect(!f.text.empty(), "a fault is named");
  report.mend_line();
  return true;
}

// Every chain of every index that is ON, followed as a search follows it: from the slot by next
// links, reading each entry, until a link is 0, a read fails or the chain comes back to an
// entry the index already passed. The entries in use met, in the order met.
std::vector<int> walk_chains(App& app) {
  std::vector<int> met;
  std::set<int> in_use;
  for (int i = 1; i <= store::kIndexes; ++i) {
    if (!app.file.index_on[i]) continue;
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

// Two additions, as the add loop writes them and links them as one batch: copies of entries
// met (so that linking walks the chains they are in), or a new one in an empty file.
void add_two(App& app, const std::vector<int>& met) {
  entries::State& st = app.entries;
  st.batch.clear();
  st.free_position = app.file.free_list[1];
  for (int copy = 0; copy < 2; ++copy) {
    const int n = store::new_entry_number(app.file, st.free_position);
    if (n == 0) break;
    store::RecordBuffer b;
    if (met.empty() || store::read_entry(app, copy ? met.back() : met.front(), b) != 0) {
      b = store::RecordBuffer{};
      b.field[store::kTitle] = "ADDED BY THE HARNESS";
      b.field[store::kHotList] = "N";
    }
    st.batch.push_back(n);
    if (store::write_new_entry(app, n, b) != 0) {
      st.batch.pop_back();
      break;
    }
    store::count_new_entry(app.file, n);
    st.free_position = store::lower_free_position(st.free_position);
  }
  if (!st.batch.empty()) entries::link_batch(app);
}

// Entry n on view, as the entry view holds it before a change or a deletion.
bool view(App& app, int n) {
  app.entries.current_entry = n;
  if (store::read_entry(app, n, app.current) != 0) return false;
  for (int f = 1; f <= 6; ++f)
    app.entries.kept_key_fields[f] = text::trim_right(app.current.field[f]);
  return true;
}

// A new title, so that the entry moves in the Title, Year and Category indexes.
void change(App& app, int n) {
  if (!view(app, n)) return;
  app.current.field[store::kTitle] = "THE CHANGED " + app.current.field[store::kTitle];
  entries::save_changed_entry(app);
}

void remove(fuzz::FuzzProgram& p, int n) {
  if (!view(p.app, n)) return;
  p.keyboard.type("D");
  entries::delete_question(p.app);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzProgram p;
  const fuzz::VideoSet set = fuzz::split_video_set(fuzz::input(data, size));
  for (std::size_t k = 0; k < fuzz::kSetFiles; ++k)
    if (set[k]) p.files.put(std::string(kEntryFile) + fuzz::kSetEndings[k], *set[k]);

  store::CheckReport before;
  const bool checked = check(p, before);

  App& app = p.app;
  app.file.entry_file_name = kEntryFile;
  if (!shell::open_selected_file(app)) return 0;
  std::vector<int> met = walk_chains(app);
  add_two(app, met);
  if (!met.empty()) change(app, met.front());
  if (met.size() > 1) remove(p, met.back());
  walk_chains(app);

  // A damaged file may be made bigger by the additions (a highest entry number far above the
  // records it has); checking it again would only take time.
  store::CheckReport after;
  if (checked && before.sound() && check(p, after)) {
    for (const store::Fault& f : after.faults) std::fprintf(stderr, "%s\n", f.text.c_str());
    fuzz::expect(after.sound(), "a sound file stays sound through additions, changes, deletions");
  }
  return 0;
}
