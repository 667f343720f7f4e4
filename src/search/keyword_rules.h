#pragma once
// The keyword rules of the free-form search and of a star search that looks for a name anywhere
// in the entries: the words of at least one Select line must all occur in the entry text, and
// no Reject line may.
//
// A Select line is cut at its "+" signs into terms; one leading and one trailing "+" are
// dropped. Typed lines lose the blanks around their "+" signs, as the screen's own example
// "ASTAIRE + ROGERS" writes them, and keep those inside a term ("CITIZEN KANE"); the star search
// keeps the blank it puts after the comma of "LAST, FIRST", so that the first name is looked for
// as a word's start. A Reject line is one text, "+" and all. A line of nothing but blanks counts
// as empty: taken as typed it would occur in every entry, whose fields are padded with blanks.

#include "app/tables.h"
#include "search/search_state.h"
#include "store/record_view.h"

namespace search {

// True for the kind tags whose candidates are judged by these rules (and never stop a walk
// early): the free-form search and the star searches that look everywhere.
bool keyword_tag(const std::string& kind_tag);

enum class PlusBlanks { kDropped, kKept };

// Takes the terms of the Select lines and the Reject lines from k.lines, once per search.
void prepare_keywords(Keywords& k, PlusBlanks blanks);

// True when the entry text passes the prepared Select and Reject lines.
bool keywords_match(const Keywords& k, std::string_view entry_text);

// The candidate test of the keyword rules: the search filters, then the lines against the
// entry text, built in k.entry_text.
bool keyword_test(const app::Tables& tables, const Criteria& c, Keywords& k,
                  const store::RecordView& r);

}  // namespace search
