#pragma once
// The index search: every entry of one index between a Start and a Stop value, in the index's
// order, in the List view. Every candidate of the walk is a match.

#include <string>

#include "store/index_slots.h"

namespace search {

struct Program;

// The slots from Start to Stop in index 1..5: an empty Start is the region's first slot, an
// empty Stop its last; a Stop of one letter takes in all of its letter. Any text gives slots
// inside the index's region.
store::SlotRange index_range(int index, const std::string& start, const std::string& stop);

// The INDEX menu, the range window and the start of the walk; false when the user went back to
// the SEARCH menu.
bool start_index_search(Program& app);

}  // namespace search
