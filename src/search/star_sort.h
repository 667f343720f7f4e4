#pragma once
// The found list sorted by star rating, best first, and the List view's command that does it.
//
// Items of equal rating keep the order they had in the list, the order of the index the search
// walked: the five-star films of a Title search stay in title order.

#include <vector>

#include "search/search_state.h"

namespace search {

struct Program;

// Reorders the items by their Star Rating, by character code from the highest ("5") down to
// a blank.
void sort_by_star_rating(std::vector<FoundItem>& items);

// The List view's S once the search is complete: the heading says to wait, the list is sorted
// and the sorted flag set, and the heading says so.
void star_sort_command(Program& app);

}  // namespace search
