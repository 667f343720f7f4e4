#pragma once
// The order of a chain as linking knows it: the entries of the chain of one slot, first to
// last, made from the known records (store/chain_cache.h). With it linking finds an entry's
// place by halving the chain instead of stepping through it, one record at a time.
//
// An order is made only of a chain whose records are all known, whose links agree both ways,
// that runs through no entry twice and that is in order; any other chain is walked record by
// record, which also meets its damage. A change to a known record that touches a chain drops
// that chain's order, except the changes that a link in progress makes and keeps up itself.
// An order is kept in blocks of at most sixty-four entries, so that putting an entry in
// moves only the entries of its block, with each key in brief beside it, so that a search
// seldom goes to the records.

#include <span>

#include "app/video_file.h"

namespace store {

struct Program;

// The known order of the chain of slot s of index i, made from the known records when need be;
// null when the chain cannot be known that way.
const ChainOrder* known_chain(Program& app, int i, int s);
// The slot whose known order of index i holds entry n, 0 none.
int known_chain_of(const Program& app, int n, int i);

// A place in a known order: position `at` of block `block`, between entry `before` (0 when
// the place is the first) and entry `after` (0 when it is the last).
struct KnownPlace {
  int block = 0;
  int at = 0;
  int before = 0;
  int after = 0;
};
// Where an entry with the keys nk goes in a known order: before the first entry it does not
// sort after, as a walk from the chain's start finds it.
KnownPlace known_place(const Program& app, const ChainOrder& order, const ChainRecord& nk);

// Entry `entry` goes in at `place` of the known order of `slot`.
struct OrderInsert {
  int slot = 0;
  KnownPlace place;
  int entry = 0;
};
// While a link writes, the orders it puts the entry into are kept when their records change.
void hold_orders(Program& app, std::span<const OrderInsert> inserts);
// Ends the hold: with `linked` the entry goes into the orders, else they are dropped.
void release_orders(Program& app, std::span<const OrderInsert> inserts, bool linked);

// Told by the chain cache: the record of entry n was `before` (null when not known) and is now
// `after` (null when it is no longer known).
void record_changed(ChainCache& c, int n, const ChainRecord* before, const ChainRecord* after);
// The same for a change of its status digit and links only, to those of `after`.
void header_changed(ChainCache& c, int n, const ChainRecord& before, const RecordLinks& after);
void forget_orders(ChainCache& c);

}  // namespace store
