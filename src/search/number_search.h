#pragma once
// The search by number: the entry with the number the user types opens the found list, and
// the walk goes on through the entry numbers after it, taking every entry in use.

namespace search {

struct Program;

// The number question and the start of the walk; false when the user went back to the SEARCH
// menu. The number of an entry not in use gives a walk that finds nothing.
bool start_number_search(Program& app);

}  // namespace search
