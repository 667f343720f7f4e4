#pragma once
// A record with the status digit "0" is no entry in use; what it is besides, the repairs and
// the checker tell alike, from what the files say of it.
//
// A stop (a kill, the power gone) between the writes of an operation leaves such records
// behind: an addition's entry written and never linked; a link cut short, the entry's own
// record written with its links (status still "0") and only some of its neighbours, or the
// pointer file, naming it; a deletion cut short, the entry still linked with the status "0"
// and its number already or not yet on the free-entry list. A change of an entry's key fields
// marks it with the status "0" while it is taken out and linked again, so that it is one of
// these too.

namespace store {

enum class Unused {
  kBlank,    // holds no entry
  kDeleted,  // a deleted entry: its number on the free-entry list, or left off a full one
  kWaiting,  // written by an addition and never linked: Recover takes it in
  kLinking,  // its link (or the link again of a change) was cut short: Recover does it again
  // Its deletion was cut short, or it is a blank record that chains still name: Recover takes it
  // out of the chains that name it.
  kDeleting,
};

struct UnusedFacts {
  bool titled = false;        // its title is not blank
  bool linked = false;        // its header holds links, or a slot names it
  bool listed = false;        // its number is on the free-entry list
  bool past_highest = false;  // its number is above the highest entry number
  bool counted = false;       // the entry count counts more entries than are in use
};

Unused unused_record(const UnusedFacts& facts);

// Whether Recover and Fix keep it as an entry: waiting, or linked half-way.
constexpr bool taken_in(Unused u) {
  return u == Unused::kWaiting || u == Unused::kLinking;
}

}  // namespace store
