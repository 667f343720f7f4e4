#pragma once
// The Print menu's choices. The shell runs the Print menu and the Search-from-Print menu; each
// choice starts with no entry values or criteria left from before.

namespace search {
struct Program;
}

namespace print_run {

// Before every choice of the Print menu.
void start_choice(search::Program& app);

// Choices 1..6 print by index 1..6. False, after telling the user, when the index is OFF or the
// file has no entries; otherwise the Search-from-Print menu comes next.
bool can_print_by_index(search::Program& app, int order);
// Then with the search of Search-from-Print item 1..3: its criteria, the printing environment
// and the run. An item whose search the program cannot do beeps.
void print_by_index(search::Program& app, int order, int search_item);

void print_marked_entries(search::Program& app);
void print_by_number(search::Program& app);
void print_blank_forms(search::Program& app);
void clear_marked_entries(search::Program& app);

}  // namespace print_run
