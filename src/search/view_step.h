#pragma once
// The steps of the views: after each command a view goes on with one of them, until the user
// leaves the search, changes it or turns to the other view.

namespace search {

struct Program;

enum class Go {
  kWalk,         // walk on to the next match
  kCommands,     // the Entry view commands for the entry on the screen
  kAfterEdit,    // the commands after an edit was saved
  kAfterDelete,  // the commands on a cleared screen (after a deletion)
  kListView,     // over to the List view
  kMainMenu,     // leave the search
  kSearchMenu,   // back to the SEARCH menu
  kChangeSearch  // the criteria of the same kind again
};

// How a view ends.
enum class Leave { kMainMenu, kSearchMenu, kChangeSearch, kListView, kEntryView };

}  // namespace search
