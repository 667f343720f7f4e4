#pragma once
// How far a Fix has come, kept on the disk while it moves entries down, so that a Fix stopped
// half-way (killed, the power gone) and run again tells the entries it already moved from the
// copies they left behind. It lives in the last three words of the available-entries file,
// above the top of the free-entry list, where no reader of the list looks; a Fix that ends
// clears it with the list. A list grown that far, or words that do not make a sound note, are
// no note at all.

#include <optional>

#include "store/video_file.h"

namespace maint {

struct FixNote {
  int moved = 0;   // entries 1..moved are the Fix's own, moved and linked
  int passed = 0;  // records moved + 1 .. passed are what it left behind; later ones as they were
};

std::optional<FixNote> fix_note(const store::VideoFile& file);
// In memory; the caller saves the free-entry list.
void put_fix_note(store::VideoFile& file, const FixNote& note);

}  // namespace maint
