#pragma once
// One entry added to the open video file the way the add loop adds one, for the procedures
// that bring entries in from elsewhere (merging, importing): the number the next addition gets
// (a freed number first, claimed on the disk before its record is written), the record
// written, the counters counting it, and the entry linked into every index that is ON.

#include <functional>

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

// Fields 1..23 of entry become the new entry. `before_write`, when given, is told the number the
// entry gets before anything of the entry is written; a status other than 0 from it gives the
// entry up, with nothing of it written.
AppendResult append_entry(search::Program& app, const store::RecordBuffer& entry,
                          const std::function<int(int number)>& before_write = {});

}  // namespace maint
