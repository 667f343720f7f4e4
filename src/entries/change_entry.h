#pragma once
// Changing the entry on view: deleting it, saving it after editing, writing it back.

#include <string>

struct App;

namespace entries {

struct DeleteAnswer {
  bool deleted = false;
  std::string key;  // the key that kept the entry, handed back to the caller
};

// "Type 'D' to delete entry," for the current entry, in app.current with its links as read.
DeleteAnswer delete_question(App& app);

// After editing: writes the entry and relinks it in the indexes whose key fields changed
// against the kept key fields.
void save_changed_entry(App& app);

// Writes app.current as the current entry with its header as it stands.
void write_back(App& app);

}  // namespace entries
