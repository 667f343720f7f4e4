#pragma once
// What the records of the entry file hold, read one by one without asking them to be sound:
// the repairs decide from this which records are entries to keep.

#include <array>
#include <vector>

#include "app/record_buffer.h"

namespace search {
struct Program;
}

namespace maint {

enum class Held {
  kBlank,     // an entry record that holds no entry: status "0" and a blank title
  kInUse,     // status "1"
  kUnlinked,  // status "0" with a title: deleted, or written and waiting to be linked
  kDamaged,   // not an entry record: its first byte is no status digit
};

struct Survey {
  int records = 0;         // in the entry file, a last one cut short counted; at most 32767
  std::vector<Held> held;  // by entry number; [0] unused
  // True for a record that is already what a blanked record is (the empty header, blanks),
  // which a repair need not write again.
  std::vector<char> plain;
  std::vector<std::array<int, store::kIndexes + 1>> next;  // next links as the header holds them
};

// The number of records in the entry file (a last one cut short counted), at most 32767, and
// whether the last one is cut short; false when the user gave up a failed size.
bool count_records(search::Program& app, int& records, bool* cut_short = nullptr);

// Reads records `from` to the last one into the survey (those before `from` stay kBlank); false
// when the user gave up a failed read.
bool survey_records(search::Program& app, int from, Survey& survey);

// Whether a status-"0" record with a title is an entry written by an addition and never linked
// (rather than a deleted one): its number is not on the free-entry list and it lies past the
// highest entry number, or at or below it while the entry count counts more entries than are in
// use there (so that the counters count it). `in_use` is the number of records in use at or
// below the highest entry number.
bool is_waiting(const search::Program& app, int n, int in_use);

// The records past the highest entry number that wait to be linked, in number order; false
// when the user gave up a failed read.
bool waiting_past_highest(search::Program& app, std::vector<int>& waiting);

}  // namespace maint
