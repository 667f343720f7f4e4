/*
 * Packs the progress of a Fix into three words of the free-entry list in memory, and gives it back
 * only if the mark and both numbers hold together.
 */
#include "maint/fix_note.h"

#include "store/entry_record.h"

namespace maint {
namespace {

constexpr int kMarkWord = store::kFreeListWords - 2;
constexpr int kMovedWord = store::kFreeListWords - 1;
constexpr int kPassedWord = store::kFreeListWords;
constexpr int kMark = 0x4658;  // "FX"

}  // namespace

std::optional<FixNote> fix_note(const store::VideoFile& file) {
  const auto& w = file.free_list;
  // Word 1 is the top of the list: once it reaches the mark's word, these words belong to the
  // list.
  if (w[1] >= kMarkWord || w[kMarkWord] != kMark) return std::nullopt;
  const FixNote note{w[kMovedWord], w[kPassedWord]};
  if (note.moved < 0 || note.moved > note.passed || note.passed > store::kHighestEntryNumber)
    return std::nullopt;
  return note;
}

void put_fix_note(store::VideoFile& file, const FixNote& note) {
  file.free_list[kMarkWord] = kMark;
  file.free_list[kMovedWord] = note.moved;
  file.free_list[kPassedWord] = note.passed;
}

}  // namespace maint
