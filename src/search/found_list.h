#pragma once
// The found list: the matches of a search so far, at most 500, each with the slot it was found
// in, its Star Rating and its list line built once, so that the views never read the entries
// again to show them.

#include "app/tables.h"
#include "search/search_state.h"

namespace search {

// The field whose list layout the search's lines use, and whose column heading goes over them
// (tables.order_field of the scan order; the star searches that look everywhere use their
// lead's). Once an item is found it is the layout of the lines the list holds.
int layout_field(const app::Tables& tables, const State& st);

// The item's list line and Star Rating from the entry in b, as it is now. The rating is
// kept as the stars the line shows ("1".."5", a blank for none), so that the sort and the line
// agree on a value no form would take.
void take_values(const app::Tables& tables, const State& st, FoundItem& item,
                 const store::RecordBuffer& b);

// Adds entry n, held in b and found in `slot`, as the last found item; the cursor moves to it.
// The 501st item makes room by dropping the oldest 100, and becomes item 401.
void add_found_item(const app::Tables& tables, State& st, int n, int slot,
                    const store::RecordBuffer& b);

// True when entry n was found before in this search.
bool found_before(const State& st, int n);

// The found item at the cursor.
FoundItem& item_at_cursor(State& st);
bool on_last_item(const State& st);

}  // namespace search
