#pragma once
// The search by fields: the criteria typed on the entry form in criteria mode, the two filter
// questions, and the start of the walk through the index the criteria make most selective.

#include "search/search_state.h"

namespace search {

struct Program;

// The two filter questions on row 24, asked once per search.
void filter_questions(Program& app);

// The criteria as the form took them, texts and ranges: the texts in upper case (and as typed),
// the Title criterion without its article.
Criteria take_criteria(const store::RecordBuffer& typed, const entries::CriteriaRanges& ranges);

// Criteria entry, filters and the start of the walk; false when the user cancelled with Ctrl-C.
bool start_by_fields(Program& app);

}  // namespace search
