#pragma once
// Going back and forward through the found list in the Entry view, and the question both views
// ask when a walk found nothing. Only the cursor and the
// entry on view move; the walk keeps its own place, so going back and then on never finds an
// entry again. Entries deleted after they were found are passed over.

#include "search/view_step.h"

namespace search {

struct Program;

// The entry at the cursor, read into record buffer 1, on the entry form as the current entry.
void show_entry(Program& app);
// Clears the screen: no entry is on view.
void clear_view(Program& app);

// The walk found nothing at all: whether to enter the criteria again (kChangeSearch) or go
// back to the main menu.
Go nothing_found(Program& app);

// One item back from the cursor (which may stand just past the last item); the screen is
// cleared when none before it is left in use.
Go back(Program& app);
// One item on, or the walk on from the last found item.
Go forward(Program& app);

}  // namespace search
