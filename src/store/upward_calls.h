#pragma once
// What the floors from the store up call of the floors above them, filled in by the shell when
// the program starts; an empty call means the feature is not there. The store reports that the
// selected file was given up, so that what the floors above keep of it (the marks) goes too;
// the add loop (entries) and the Entry view (searches) print an entry through the print run;
// the Entry view opens the biographies (info); the index search shows the shell's INDEX menu.

#include <functional>

#include "app/record_buffer.h"

namespace store {

struct UpwardCalls {
  // The selected video file was given up (closed or never opened).
  std::function<void()> file_given_up;
  // Prints one entry in the formats the user picks; a Line listing has the list layout of
  // list_field.
  std::function<void(const RecordBuffer& entry, int list_field)> print_entry;
  // The biographies of the entry's director and leads.
  std::function<void(const RecordBuffer& entry)> show_biographies;
  // The INDEX menu: 1..5 for the Title, Director, Male lead, Female lead or Year index, 6 for
  // Esc. `on_own_screen`: the screen is not the menu screen any more, which is drawn anew first.
  std::function<int(bool on_own_screen)> index_menu;
};

}  // namespace store
