#pragma once
// What linking needs to know of the entries of the selected video file: each entry's status
// digit, its links and its keys in the six indexes. Linking walks a chain per index, and the
// Year and Category chains are long; with this copy a walk compares keys in memory instead of
// reading every record of the chain again. The copy is filled from what the record operations
// read and write, so it always says what the disk says; a write that did not complete drops the
// entry, and selecting, creating or closing a file forgets it all. Code that writes records in
// any other way must call forget_chain_cache. The known order of each chain
// (store/chain_order.h) is made from this copy and kept with it.

#include "app/record_buffer.h"
#include "app/video_file.h"

namespace store {

struct Program;

// The cache of the selected file; a cache left over from another file is forgotten first.
ChainCache& selected_chain_cache(Program& app);

// The keys and links of an entry as a buffer holds it.
ChainRecord chain_record(const RecordBuffer& b);
// The same into r, whose memory is used again.
void make_chain_record(const RecordBuffer& b, ChainRecord& r);

// The known record of entry n, or null.
ChainRecord* cached_record(Program& app, int n);
// Records what was read or written whole for entry n.
void cache_record(Program& app, int n, const RecordBuffer& b);
// Records entry n as written whole with these keys (made of its fields), links and the header
// that encodes them.
void cache_keys(Program& app, int n, const ChainRecord& keys, const RecordLinks& links,
                std::string_view header);
// Records a header written or read for entry n, if the rest of it is known; `header` the
// characters that encode these links as the program writes them, or empty when not known.
void cache_header(Program& app, int n, const RecordLinks& b, std::string_view header = {});
// The same for the known record of entry n that cached_record gave, with nothing learnt or
// dropped since, so that a header written needs no second look for it.
void cache_header(Program& app, ChainRecord& known, int n, const RecordLinks& b,
                  std::string_view header);
void drop_cached_record(Program& app, int n);
void forget_chain_cache(Program& app);

}  // namespace store
