#pragma once
// Which films a video file already holds, by title and year, for an import that adds only the
// new ones. The entries are found through the Title index, a chain at a time as rows ask for
// them, and titles compare by their title keys ("The Thing" and "THING" alike).

#include <set>
#include <string>
#include <vector>

#include "app/record_buffer.h"

namespace search {
struct Program;
}

namespace maint {

class TitlesThere {
 public:
  // Whether an entry of the selected file, or one told by `add`, has b's title and year; 0, or
  // the status of a read of the chain that failed (shown in the error window).
  int holds(search::Program& app, const store::RecordBuffer& b, bool& there);
  // An entry the import added, which its chain may not hold yet.
  void add(const store::RecordBuffer& b);

 private:
  int read_chain(search::Program& app, int slot);

  std::vector<bool> read_;       // by slot: its chain has been read
  std::set<std::string> known_;  // title key and year of each entry
};

}  // namespace maint
