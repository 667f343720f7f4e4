#pragma once
// The steps of the Entry view: after each command the view goes on with one of them, until the
// user leaves the search or changes it.

struct App;

namespace search {

enum class Go {
  kWalk,         // walk on to the next match
  kCommands,     // the Entry view commands for the entry on the screen
  kAfterEdit,    // the commands after an edit was saved
  kAfterDelete,  // the commands on a cleared screen (after a deletion)
  kMainMenu,     // leave the search
  kSearchMenu,   // back to the SEARCH menu
  kChangeSearch  // the criteria of the same kind again
};

}  // namespace search
