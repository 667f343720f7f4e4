#pragma once
// What linking knows of the entries of the selected video file: each entry's status digit, its
// links and its keys in the six indexes. Linking walks a chain per index, and the Year and
// Category chains are long; with this copy a walk compares keys in memory instead of reading
// every record of the chain again. The known order of each chain (store/chain_order.h) is made
// from these records and kept with them: a change of a record drops the orders it no longer
// fits.
//
// Only the record layer (store/records.h) changes it, from what it reads and writes, so that it
// always says what the disk says.

#include <string_view>

#include "store/record_buffer.h"
#include "store/record_cache.h"

namespace store {

// The keys and links of an entry as a buffer holds it.
ChainRecord chain_record(const RecordBuffer& b);
// The same into r, whose memory is used again.
void make_chain_record(const RecordBuffer& b, ChainRecord& r);

// The known record of entry n, or null.
ChainRecord* known_record(ChainCache& c, int n);
const ChainRecord* known_record(const ChainCache& c, int n);
// Entry n is known as r, copied into the memory its record has.
void learn_record(ChainCache& c, int n, const ChainRecord& r);
// Entry n is known with the keys of `keys` and these status digit and links, which the header
// characters `header` encode.
void learn_record(ChainCache& c, int n, const ChainRecord& keys, const RecordLinks& links,
                  std::string_view header);
// The known record of entry n has these status digit and links now, which the header
// characters `header` encode (empty when they are not known).
void learn_links(ChainCache& c, int n, ChainRecord& known, const RecordLinks& links,
                 std::string_view header);
// Entry n is no longer known.
void forget_record(ChainCache& c, int n);
// Nothing is known of the entries of `file` (prefix included) yet.
void forget_records(ChainCache& c, std::string file);

}  // namespace store
