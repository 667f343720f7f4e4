#pragma once
// The entries of a video file read as bytes (store/video_file_bytes.h), in the order of its
// Title index as a search walks it: the slots of the index's region in turn, each chain by its
// next links. For a look at the entries without opening the file.
//
// The bytes are not trusted: the order is given only when it holds every entry in use once
// and nothing else. Every walk is bounded by the records the entry file holds.

#include <vector>

#include "store/video_file_bytes.h"

namespace store {

// The entries in Title order; false, with `order` empty, when the index cannot give them: the
// pointer file is short, a record up to the highest entry number is not a whole entry record, a
// slot or link names no entry in use up to that number, a chain reaches an entry twice, or an
// entry in use is reached by no chain.
bool title_order(const VideoFileBytes& files, std::vector<int>& order);

}  // namespace store
