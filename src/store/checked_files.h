#pragma once
// The files of a video file as the checker has taken them apart, shared by its parts: the
// records decoded as the program reads them, the counters and slots as raw words, and which
// entries are in use.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "app/tables.h"
#include "store/chain_cache.h"
#include "store/file_check.h"
#include "store/video_file.h"

namespace store {

struct CheckedRecord {
  bool entry = false;       // the first byte is a status digit
  bool digits = true;       // the whole header is digits
  bool blank_title = true;  // the Title field holds only blanks
  bool cut_short = false;   // the last record, which the entry file ends inside
  bool odd = false;         // a picked field holds a value the form never stores
  // Not in use, but linked half-way (its header holds links, or a slot names it): an operation
  // stopped between its writes. The chain walks go through it, Recover mends it.
  bool half_linked = false;
  ChainRecord keys;  // status digit, links and keys as linking sees them
  // Indexes 1..6: the key as files linked before the accented small letters were capitals
  // ordered it (store/index_slots.h), where it differs; none at all for most records.
  std::vector<std::string> former_key;
};

struct CheckedFiles {
  CheckedFiles(const app::Tables& t, CheckReport& r) : tables(t), report(r) {}

  const app::Tables& tables;
  CheckReport& report;
  std::array<int, 7> index_on{};              // indexes 1..6, as the program reads the name file
  std::vector<CheckedRecord> records;         // 1..record_count(); [0] unused
  int highest = 0;                            // the highest entry number, at least 0
  std::array<int, store::kSlots + 1> slot{};  // words 1..2884 of the pointer file, raw
  std::vector<char> in_use;                   // by entry number, 1..record_count()
  // Records with a picked value the form never stores: the number and the field and value.
  std::vector<std::pair<int, std::string>> odd_values;

  int record_count() const { return static_cast<int>(records.size()) - 1; }
  bool is_record(int n) const { return n >= 1 && n <= record_count(); }
  void add(FaultKind kind, std::string text);
  void add(FaultKind kind, Mend mend, std::string text, int entry = 0);
};

// "the Title index" and the like.
std::string index_name(const app::Tables& tables, int index);

// Walks the chains of every index that is ON, then checks that every entry in use is where it
// belongs in them; checks that the slots of an index that is OFF are empty. Entries past the
// highest number that a chain reaches are marked in use (and reported).
void check_indexes(CheckedFiles& files);

}  // namespace store
