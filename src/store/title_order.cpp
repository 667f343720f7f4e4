/*
 * Works out the Title order from the raw bytes in two passes. The first checks each record up to
 * the highest number and counts those in use; the second walks the chains slot by slot, and its
 * result stands only if it reached that same count.
 */
#include "store/title_order.h"

#include "store/entry_record.h"
#include "store/index_slots.h"
#include "store/pointer_file.h"
#include "store/record_layout.h"
#include "store/record_view.h"
#include "store/words.h"

namespace store {
namespace {

constexpr int kTitleIndex = 1;

}  // namespace

bool title_order(const VideoFileBytes& files, std::vector<int>& order) {
  order.clear();
  if (files.pointer_file.size() < static_cast<std::size_t>(kPointerBytes)) return false;
  const int highest = get_word(files.pointer_file, kHighestWord);
  const std::size_t length = kRecordLength;
  if (highest < 0 || static_cast<std::size_t>(highest) > files.entry_file.size() / length)
    return false;
  auto record = [&](int n) {
    // Entries are numbered from 1, so entry 1 starts at byte 0 and entry 2 at byte `length`.
    return RecordView{std::string_view(files.entry_file).substr((n - 1) * length, length)};
  };
  int in_use = 0;
  for (int n = 1; n <= highest; ++n) {
    const RecordView r = record(n);
    if (!r.is_entry()) return false;
    in_use += r.deleted() ? 0 : 1;
  }

  std::vector<bool> reached(static_cast<std::size_t>(highest) + 1, false);
  const SlotRange region = index_region(kTitleIndex);
  for (int s = region.first; s <= region.last; ++s) {
    // The range tests come first: they keep `reached[e]` and `record(e)` inside their bounds.
    for (int e = get_word(files.pointer_file, s); e != 0;) {
      // Each entry is reached once at most, so no walk runs longer than the file has entries.
      if (e < 1 || e > highest || reached[e] || record(e).deleted()) {
        order.clear();
        return false;
      }
      reached[e] = true;
      order.push_back(e);
      e = record(e).next(kTitleIndex);
    }
  }
  // No entry is pushed twice and no deleted one at all, so equal counts mean none is missing.
  if (static_cast<int>(order.size()) == in_use) return true;
  order.clear();
  return false;
}

}  // namespace store
