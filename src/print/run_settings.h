#pragma once
// The printer settings a print run can work with. A damaged or hand-edited printer setup file
// can hold settings the setup screen would refuse (no lines per page, a margin of 0, 0 copies,
// a label spacing of 1, a letter that is neither choice), and with them a run would print a
// line to a page or never end.

#include <vector>

#include "print/print_state.h"

namespace print {

// Puts back its default (text and working value) for every setting a run reads that the setup
// screen would refuse: the margins, then the lines per page around them, then the others.
// Returns the numbers of those settings, none when all could be used; the caller tells the user.
std::vector<int> fall_back_to_defaults(Settings& settings);

}  // namespace print
