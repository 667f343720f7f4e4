// A whole video file, its six files in one input (video_set_input.h): the checker reads it as
// bytes, and so does the walk of its Title index that `zornix find` makes; then the program opens
// it as the Access menu does, walks every chain of every index that is ON as a search does, adds
// two entries, changes one and deletes one, walks the chains again and checks the files once more.
// Every error window is answered with Esc.
//
// Any files at all must give a report, an open that ends, walks and operations that end and
// never write outside the layout (the disk in memory aborts on such a write); and a file the
// checker finds sound must still be sound after the additions, the change and the deletion.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "fuzz_program.h"
#include "operations.h"
#include "shell/choose_file.h"
#include "store/records.h"
#include "store/title_order.h"
#include "store/video_file_bytes.h"
#include "video_set_input.h"

namespace {

constexpr char kEntryFile[] = "FUZZ.V";

// Copies of the first and the last entry met, so that linking walks the chains they are in;
// a new entry for a file without any.
std::vector<store::RecordBuffer> copies(App& app, const std::vector<int>& met) {
  std::vector<store::RecordBuffer> added(2);
  for (std::size_t k = 0; k < added.size(); ++k) {
    store::RecordBuffer& b = added[k];
    if (!met.empty() && store::read_entry(app, k ? met.back() : met.front(), b) == 0) continue;
    b = store::RecordBuffer{};
    b.field[store::kTitle] = "ADDED BY THE HARNESS";
    b.field[store::kHotList] = "N";
  }
  return added;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzProgram p;
  const fuzz::VideoSet set = fuzz::split_video_set(fuzz::input(data, size));
  for (std::size_t k = 0; k < fuzz::kSetFiles; ++k)
    if (set[k]) p.files.put(std::string(kEntryFile) + fuzz::kSetEndings[k], *set[k]);

  store::CheckReport before;
  const bool checked = fuzz::check(p, kEntryFile, before);
  // The Title order that `zornix find` walks, read from the bytes: a sound file always has one.
  store::VideoFileBytes bytes;
  std::vector<int> order;
  if (store::read_video_file_bytes(p.files, kEntryFile, bytes).status == 0 &&
      !store::title_order(bytes, order))
    fuzz::expect(!checked || !before.sound(), "a sound file gives the order of its Title index");

  App& app = p.app;
  app.file.entry_file_name = kEntryFile;
  if (!shell::open_selected_file(app)) return 0;
  const std::vector<int> met = fuzz::walk_chains(app);
  fuzz::add_batch(app, copies(app, met));
  if (!met.empty() && fuzz::view(app, met.front())) {
    // A new title, so that the entry moves in the Title, Year and Category indexes.
    std::array<std::string, 7> fields = app.entries.kept_key_fields;
    fields[store::kTitle] = "THE CHANGED " + fields[store::kTitle];
    fuzz::change_entry(app, met.front(), fields);
  }
  if (met.size() > 1) fuzz::delete_entry(p, met.back());
  fuzz::walk_chains(app);

  // A damaged file may be made bigger by the additions (a highest entry number far above the
  // records it has); checking it again would only take time.
  store::CheckReport after;
  if (checked && before.sound() && fuzz::check(p, kEntryFile, after)) {
    for (const store::Fault& f : after.faults) std::fprintf(stderr, "%s\n", f.text.c_str());
    fuzz::expect(after.sound(), "a sound file stays sound through additions, changes, deletions");
  }
  return 0;
}
