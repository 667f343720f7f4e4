#pragma once
// The record layer: every read and write of the selected video file's entry records and record
// headers goes through here, as the pointer file goes through store/pointer_file.h and the
// walks' reads through store/read_ahead.h. Together they alone hold what the program keeps in
// memory of those files (the known records and the known orders of their chains, the pieces
// read ahead, the image of the pointer file), and they keep it true on every write, a failed
// one included: what a failed write may have left is no longer known. No caller refreshes or
// drops any of it.
//
// Every operation works on the selected video file, goes through the retry loop of the error
// window ("read" or "write" with the entry file's name) and returns the last status.

#include <array>
#include <cstddef>
#include <span>
#include <utility>

#include "store/chain_order.h"
#include "store/record_buffer.h"
#include "store/video_file.h"

namespace store {

struct Program;

// A validating read fails with status 99 for a record that does not start with "0" or "1",
// which includes a record past the end of the file.
int read_entry(Program& app, int n, RecordBuffer& b, bool validating = true);
// Reads only field 0 of entry n into b (fields 1..23 stay as they were); no check is made.
int read_header(Program& app, int n, RecordBuffer& b);
int write_entry(Program& app, int n, const RecordBuffer& b, bool encode);
// Writes only the 61 header bytes, built from b's status digit and links.
int write_header(Program& app, int n, const RecordLinks& b);
// Writes b's fields 1..23 as entry n with the empty record header. When the write fails (the
// user gave it up) where it was to make the entry file longer, the file is cut back to the
// length it had: nothing of the record is left to be taken for an entry.
int write_new_entry(Program& app, int n, const RecordBuffer& b);

// What the entry file holds as record n, for giving entry numbers out: whether the record is
// there at all, whether it is an entry in use, and whether it holds an entry (one in use, or
// one not in use with a title: deleted, or written and waiting to be linked).
struct HeldRecord {
  bool there = false;
  bool in_use = false;
  bool holds_entry = false;
};
// Reads record n ("read" with the entry file's name); a record past the end is not there.
int read_held_record(Program& app, int n, HeldRecord& held);

// What linking (store/index_chain.h) asks of the layer.

// The keys of entry n as b holds it (index_key pads the fields as they are stored): those of
// its known record when b holds the record just read, else made of b. They hold until the next
// call.
const ChainRecord& link_keys(Program& app, int n, const RecordBuffer& b, bool just_read);
// Entry n as linking sees it: the known record, else read with a validating read.
int linked_record(Program& app, int n, const ChainRecord*& out);
// The status digit and links of entry n, known or read from its header; `entry` false when the
// record is not an entry record.
int linked_header(Program& app, int n, RecordLinks& links, bool& entry);
// The place of entry n, whose keys are nk, in the chain of slot s of index i, found in the
// known order of the chain (store/chain_order.h): the place a walk from the chain's start
// finds, with the known records of the entries before and after it (null for none). False
// when the order cannot be known, or when a known order of index i holds n already: the chain
// is then walked record by record.
struct OrderedPlace {
  KnownPlace place;
  const ChainRecord* before = nullptr;
  const ChainRecord* after = nullptr;
};
bool known_place_of(Program& app, int i, int s, int n, const ChainRecord& nk, OrderedPlace& out);

// A list of at most N items held in place: a link knows how many it can need, and allocates
// nothing for them.
template <typename T, std::size_t N>
class FixedList {
 public:
  T& add(const T& item) { return items_.at(count_++) = item; }
  T* begin() { return items_.data(); }
  T* end() { return items_.data() + count_; }
  const T* begin() const { return items_.data(); }
  const T* end() const { return items_.data() + count_; }
  std::span<const T> all() const { return {items_.data(), count_}; }

 private:
  std::array<T, N> items_{};
  std::size_t count_ = 0;
};

// What linking an entry writes besides its own record: its neighbours' headers (each written
// once, with all its links that change) and the slots it comes to head; each index adds at
// most two neighbours, one slot and one place in a known order.
struct LinkPlan {
  const ChainRecord* keys = nullptr;                                // the entry's keys (link_keys)
  FixedList<std::pair<int, RecordLinks>, 2 * kIndexes> neighbours;  // entry number, its header
  FixedList<std::pair<int, int>, kIndexes> slots;                   // slot, the entry it is to name
  FixedList<OrderInsert, kIndexes> orders;  // where the entry goes in known orders

  // The header of neighbour m as it is to be written, first as the chain holds it.
  RecordLinks& neighbour(int m, const RecordLinks& as_known) {
    for (auto& [number, header] : neighbours)
      if (number == m) return header;
    return neighbours.add({m, as_known}).second;
  }
};

// Writes a planned link of entry n, whose record b holds with its links set. The entry's own
// record goes first, so that a chain never names an entry whose links do not lead on: whenever
// the program stops, every chain still reaches all it held. Then its neighbours' headers and
// the pointer file. An entry not yet in use gets its status "1" last (in b too): until then it
// is an entry waiting to be linked, which Recover or Fix takes in, never one in use that
// nothing names. After a failure the slot table in memory is what the pointer file holds.
int write_link(Program& app, int n, RecordBuffer& b, const LinkPlan& plan);

// Forgets all that is known of the selected file's records and pointer file, as opening it
// does: for a file whose bytes have changed behind the program's back.
void forget_known_file(Program& app);

}  // namespace store
