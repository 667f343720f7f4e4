#pragma once
// One entry added to the open video file the way the add loop adds one, for the procedures
// that bring entries in from elsewhere (merging, importing): the number the next addition gets
// (a freed number first, claimed on the disk before its record is written), the record
// written, the counters counting it, and the entry linked into every index that is ON.

#include "store/record_buffer.h"

namespace search {
struct Program;
}

namespace maint {

enum class Appended {
  kDone,
  kFull,     // every entry number is in use: the file can take no more entries
  kGivenUp,  // the user gave up a failed read or write; the file holds nothing of the entry
             // that the repairs would not take in
};

struct AppendResult {
  Appended how = Appended::kGivenUp;
  int number = 0;  // the entry's number once written
};

// Fields 1..23 of entry become the new entry.
AppendResult append_entry(search::Program& app, const store::RecordBuffer& entry);

}  // namespace maint
