#pragma once
// The selection criteria of a print run whose entries come from a search, printed after its
// page heading between two rules: the criteria of the search by fields (and of the star
// search, which fills in a lead) as the form holds them, in the case they were typed in, or the
// Select and Reject lines of the free-form search. Every line is counted on the page; none is
// followed by a page check.

#include <array>
#include <string>

#include "print/print_pages.h"
#include "search/search_state.h"

namespace print_run {

void fields_criteria_block(print::Pages& pages, const search::Criteria& criteria);
void keyword_criteria_block(print::Pages& pages,
                            const std::array<std::string, search::kKeywordLines + 1>& lines);

}  // namespace print_run
