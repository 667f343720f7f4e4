#pragma once
// Where a search by fields walks: the one index its criteria make most selective, and only the
// slots of that index that can hold matches.

#include "search/search_state.h"
#include "store/index_slots.h"

namespace search {

struct Program;

struct WalkStart {
  int order = 1;  // the index walked
  store::SlotRange slots;
};

// The first of Title, Male lead, Female lead, Director, Year and Category whose criterion is
// given and whose index is ON, with the slot range of the criterion; without one the whole
// region of the first ON index of that list (Category last).
WalkStart fields_walk_start(const Program& app, const Criteria& c);

// The slots of index 1..6 that can hold matches of the criterion of its own field; the whole
// region of the index when that field has none.
store::SlotRange index_slots(const Criteria& c, int index);

}  // namespace search
