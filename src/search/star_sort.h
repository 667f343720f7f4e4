#pragma once
// The found list sorted by star rating, best first, and the List view's command that does it.
//
// The sort is the program's own partition exchange, so equal ratings end in the order that its
// exchanges leave them in (two equal items swap places, three come out reversed): a list sorted
// here reads the same as it always has. The pivot is the rating itself, taken before any
// exchange moves its item.

#include <vector>

#include "app/search_state.h"

struct App;

namespace search {

// Reorders the items by their Star Rating, by character code from the highest ("5") down to
// a blank.
void sort_by_star_rating(std::vector<FoundItem>& items);

// The List view's S once the search is complete: the heading says to wait, the list is sorted
// and the sorted flag set, and the heading says so.
void star_sort_command(App& app);

}  // namespace search
