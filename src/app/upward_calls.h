#pragma once
// What a floor calls of a floor above it: the Entry view (searches) opens the biographies (info),
// the add loop (entries) prints through the print run and the index search shows the shell's
// INDEX menu. The shell fills these in when the
// program starts; an empty one means the feature is not there, and its key beeps.

namespace store {
struct RecordBuffer;
}
struct App;

namespace app {

struct UpwardCalls {
  // The biographies of the entry's director and leads (Entry view I).
  void (*show_biographies)(App&, const store::RecordBuffer&) = nullptr;
  // Prints one entry in the formats the user picks (add loop and Entry view P); a Line listing
  // has the list layout of list_field.
  void (*print_entry)(App&, const store::RecordBuffer&, int list_field) = nullptr;
  // The INDEX menu: 1..5 for the Title, Director, Male lead, Female lead or Year index, 6 for Esc.
  int (*index_menu)(App&) = nullptr;
};

}  // namespace app
