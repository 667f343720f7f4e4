#pragma once
// The small box in the lower right corner of the menu screens: the selected file, its number of
// entries and the number of marked entries, as they are at the moment it is drawn.

namespace store {

struct Program;

// Draws the panel over rows 14..21, columns 58..78 with the number of marked entries the caller
// keeps, and leaves colour role 7 selected.
void status_panel(Program& app, int marks);

}  // namespace store
