#pragma once
// A new video file starts with an empty slot table, zero counters and an empty free-entry list.

namespace store {

struct Program;

// Empties the counters, slot table and free-entry list in memory and writes the pointer file
// and the available-entries file whole ("write" with the failing file's name; Return writes
// both again). The chain cache starts afresh.
int write_empty_indexes(Program& app);

}  // namespace store
