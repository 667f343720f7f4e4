#pragma once
// What the Entry view changes in the entry on view: editing and saving it, deleting it and
// toggling its Hot List flag. Each reads the entry again first and acts only on an entry in
// use, so what is written is the entry the user sees as the disk holds it; the walk is told
// when the entry leaves its place in the chains, so that it goes on from where it was.

#include "screen/line_editor.h"
#include "search/view_step.h"

namespace search {

struct Program;

// E (line numbers only) and Z (every line from line 2 first).
Go edit_entry(Program& app, screen::EditorStart start);
Go delete_entry(Program& app);
Go toggle_hot_list(Program& app);

}  // namespace search
