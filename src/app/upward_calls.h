#pragma once
// What a floor calls of a floor above it: the Entry view (searches) opens the biographies (info)
// and the add loop (entries) prints through the print run. The shell fills these in when the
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
};

}  // namespace app
