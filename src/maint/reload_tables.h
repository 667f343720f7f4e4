#pragma once
// After a procedure was given up half-way, memory holds what the disk does not: the slot table,
// the counters and the free-entry list are read again from the disk, so that what comes next
// (an addition above all) goes by the disk.

namespace search {
struct Program;
}

namespace maint {

void reload_tables(search::Program& app);

}  // namespace maint
