#pragma once
// Recover lost data: the entries an addition wrote and never linked (the program stopped, the
// power gone while entries were typed) are taken back into the file. They are the records past
// the highest entry number that hold an entry not in use whose number is not on the free-entry
// list, each linked under its own number, in number order. A deleted entry keeps its text and
// its number stays on the free-entry list: it is not lost, and stays deleted.

namespace search {
struct Program;
}

namespace maint {

void recover_lost_data(search::Program& app);

// Said when a file is opened: entries wait past the highest number, and Recover is offered
// before anything can give their numbers out again. Nothing is shown when none wait.
void offer_recovery(search::Program& app);

}  // namespace maint
