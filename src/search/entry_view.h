#pragma once
// The Entry view: the walk shows each match on the entry form, and the user edits, deletes,
// marks or hot-lists it and walks back and forward through the found list, until leaving the
// search, changing it or turning to the List view.

#include "search/view_step.h"

namespace search {

struct Program;

// Runs from the start of the walk set up by the kind's criteria, or (kCommands) with the
// commands for the entry the List view put on the screen.
Leave entry_view(Program& app, Go start = Go::kWalk);

}  // namespace search
