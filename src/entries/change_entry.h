#pragma once
// Changing the entry on view: deleting it, saving it after editing, writing it back.

#include <string>

#include "app/record_buffer.h"

namespace entries {

struct Program;

struct DeleteAnswer {
  bool deleted = false;
  std::string key;  // the key that kept the entry, handed back to the caller
};

// "Type 'D' to delete entry," for the current entry, with its links as read. Deleted, it is left
// with the empty header.
DeleteAnswer delete_question(Program& app, store::RecordBuffer& entry);

// After editing: writes the current entry and relinks it in the indexes whose key fields
// changed against the kept key fields. The entry is left as the disk holds it, header included.
void save_changed_entry(Program& app, store::RecordBuffer& entry);

// Writes the entry as the current entry with its header as it stands.
void write_back(Program& app, const store::RecordBuffer& entry);

}  // namespace entries
