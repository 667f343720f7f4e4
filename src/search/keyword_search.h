#pragma once
// The free-form search: up to six Select lines and six Reject lines of words on a screen of
// their own, the filter questions, and a walk over every entry in the order of the first index
// that is ON, judged by the keyword rules.

namespace search {

struct Program;

// The criteria screen, the filter questions and the start of the walk; false when the user
// cancelled or left every line empty (then with a beep).
bool start_free_form(Program& app);

}  // namespace search
