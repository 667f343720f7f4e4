#pragma once
// The marked-entries list: marking the current entry, and emptying the list.

namespace entries {

struct Program;

// Appends the current entry number to the marked-entries list (at most 200 marks).
void mark_entry(Program& app);

// No entry marked any more: the list of a file given up, or of entries numbered anew.
void clear_marks(Program& app);

}  // namespace entries
