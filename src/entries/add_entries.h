#pragma once
// The add loop: one new entry after another on the entry form, written at once and put into the
// indexes in batches of up to thirty.

namespace entries {
struct Program;
}
namespace store {
struct RecordBuffer;
}

namespace entries {

// Runs from the Main menu's " Add " until the user goes back to the Main menu, cancels an
// entry or an addition fails; the batch is always linked before it returns.
void add_entries(Program& app);

// The two disk steps of one addition, as the add loop takes them. start_addition gives the
// next entry its number (0 when there is none to give) and puts it into the batch;
// write_addition writes the entry of the addition started last, claiming a reused number on the
// disk first, and returns 0 or the status of the write the user gave up (the number is then
// back where it was, still in the batch for the caller to drop).
int start_addition(Program& app);
int write_addition(Program& app, const store::RecordBuffer& entry);

// Puts every entry of the addition batch into the indexes, showing each on row 5, then saves
// the free-entry list and brings the directory up to date.
void link_batch(Program& app);

}  // namespace entries
