#pragma once
// The six indexes are short sorted chains threaded through the record headers, one chain per
// slot of the index slot table. Linking puts an entry into the chain of its slot in each index
// that is ON and whose update flag is set; unlinking takes it out again.
//
// A damaged file never hangs the program or makes it write outside the layout: a chain that
// loops or runs through a link or slot outside 1..32767, or a neighbour that is not an entry
// record, shows the error window as a damaged record (status 99); Return tries that index
// again, Esc ends the operation with what was written kept.

#include <array>
#include <string>

#include "app/record_buffer.h"
#include "store/chain_cache.h"

namespace store {

struct Program;

// Whether index 1..6 holds an entry whose field for it has this value: the Title index holds
// every entry; the others not an empty or blank value, nor one that starts with "\".
bool index_holds(int index, const std::string& value);

// The test "N sorts after K" that orders a chain of index 1..6.
bool sorts_after(int index, const ChainRecord& n, const ChainRecord& k);

// The update flags (indexes 1..6) for a change of fields 1..6 from `before` to `after`.
std::array<int, 7> change_update_flags(const std::array<std::string, 7>& before,
                                       const std::array<std::string, 7>& after);
void set_all_update_flags(Program& app);

// Links entry n, held in b (read into it first, or already there): b's links for the flagged
// indexes are found in the known orders of the chains (store/chain_order.h), or else by walking
// them, then b's whole record is written, its neighbours' headers and the pointer file, and
// last, for an entry not yet in use, its status 1.
// Returns the status (0 done); after a failure the slot table in memory is what the pointer
// file holds. Neighbours are read into a buffer of their own, so the compared entry or the
// criteria stay as they are.
int link_entry(Program& app, int n, RecordBuffer& b, bool read_first);

// Takes entry e out of the flagged indexes; as_read holds it with the links read from its
// header, and is left as it is, so that a change can link it again at once. Only the links
// that name e change: an entry whose link or unlink was cut short (its neighbours only partly
// written) is taken out of whatever names it, and nothing else is touched. The slots it
// changes are changed in memory only (the caller saves the pointer file); a caller that gives
// up after a failure puts them back.
int unlink_entry(Program& app, int e, const RecordBuffer& as_read);

}  // namespace store
