#pragma once
// The rules by which a search by fields (and the searches built on it) judges a candidate: the
// early stop of a name walk whose sorted chain has passed the criterion, and the candidate test
// with its two filters. Both look at the record where it was read.

#include "search/search_state.h"
#include "store/record_view.h"

namespace search {

// True when the walk in `order` may end at this candidate: its key, cut to the length of the
// walked field's criterion, is greater than the criterion (Title, Director and the two leads;
// the Year and Category walks are bounded by their slots alone). One whose cut key holds a
// character above 127 never ends it: files linked before the accented small letters were
// capitals keep such keys in the order their bytes had then.
bool passed_criterion(const Criteria& c, int order, const store::RecordView& r);

// The two search filters: never seen (no Last Seen date), on the Hot List.
bool filters_pass(const Criteria& c, const store::RecordView& r);

// True when the candidate passes the filters and every criterion.
bool fields_match(const Criteria& c, const store::RecordView& r);

// The fields that the early stop and the candidate test look at, bit f for field f.
unsigned fields_looked_at(const Criteria& c);

}  // namespace search
