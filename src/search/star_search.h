#pragma once
// The star search: an actor's name and sex typed in a window over the SEARCH menu, a walk of the
// lead's index for the entries whose lead it is, and then, if the user wants, a second walk over
// every entry that finds the name anywhere else in them (as director, the other lead, in the
// description). With the lead's index OFF the whole search is that second kind of walk.

namespace search {

struct Program;

// The window, the filter questions and the start of the walk; false when the user cancelled
// (the screen under the window is put back).
bool start_star_search(Program& app);

// At the end of a walk of the lead's index: asks whether to go on over every entry, and if so
// starts that walk in entry-number order. False when there is nothing more to walk.
bool second_pass(Program& app);

// The heading the second walk put up says it is still searching; once that walk has ended with
// nothing found, it says the search is over.
void end_second_pass_heading(Program& app);

}  // namespace search
