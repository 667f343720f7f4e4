#pragma once
// The add loop: one new entry after another on the entry form, written at once and put into the
// indexes in batches of up to thirty.

struct App;

namespace entries {

// Runs from the Main menu's " Add " until the user goes back to the Main menu, cancels an
// entry or an addition fails; the batch is always linked before it returns.
void add_entries(App& app);

// Puts every entry of the addition batch into the indexes, showing each on row 5, then saves
// the free-entry list and brings the directory up to date.
void link_batch(App& app);

}  // namespace entries
