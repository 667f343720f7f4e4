#pragma once
// What the records of the entry file hold, read one by one without asking them to be sound:
// the repairs decide from this which records are entries to keep.

#include <array>
#include <vector>

#include "app/record_buffer.h"
#include "store/unused_record.h"

namespace search {
struct Program;
}

namespace maint {

enum class Held {
  kBlank,     // an entry record that holds no entry: status "0" and a blank title
  kInUse,     // status "1"
  kUnlinked,  // status "0" with a title: deleted, or written and waiting to be linked
  kDamaged,   // not an entry record: its first byte is no status digit
  // Not an entry record either, but only its first byte is damaged: the rest of its header is
  // links, its title is not blank and its picked values are ones the form stores.
  kDamagedStatus,
  kCutShort,  // the last record, which the entry file ends inside: never an entry
};

struct Survey {
  int records = 0;         // in the entry file, a last one cut short counted; at most 32767
  std::vector<Held> held;  // by entry number; [0] unused
  // True for a record that is already what a blanked record is (the empty header, blanks),
  // which a repair need not write again.
  std::vector<char> plain;
  std::vector<std::array<int, store::kIndexes + 1>> next;  // next links as the header holds them
  // True for a record whose header holds links, or that a slot of an index that is ON names.
  std::vector<char> linked;
};

// The number of records in the entry file (a last one cut short counted), at most 32767, and
// whether the last one is cut short; false when the user gave up a failed size.
bool count_records(search::Program& app, int& records, bool* cut_short = nullptr);

// Reads records `from` to the last one into the survey (those before `from` stay kBlank); false
// when the user gave up a failed read.
bool survey_records(search::Program& app, int from, Survey& survey);

// The records in use at or below the highest entry number.
int in_use_up_to_highest(const search::Program& app, const Survey& survey);

// What record n, kBlank or kUnlinked, is (see store/unused_record.h); `in_use` is the number of
// records in use at or below the highest entry number.
store::Unused unused_in(const search::Program& app, const Survey& survey, int n, int in_use);

}  // namespace maint
