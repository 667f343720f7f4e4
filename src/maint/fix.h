#pragma once
// Fix damaged file: the whole video file built again from the records that hold entries. The
// entries to keep are numbered again from 1 without gaps, in their old order, and linked into
// indexes built from nothing; deleted entries and damaged records are left out, and the
// records past the new highest number are blanked, so that no copy left behind is taken for an
// entry later.
//
// Kept: every entry in use, every entry written by an addition and never linked (past the
// highest number, or at or below it while the entry count counts it: see is_waiting), also one
// whose linking was cut short. An entry in use past the highest number is kept when a chain
// reaches it or when the pointer file names no entry at all (zeroed); otherwise it is a copy an
// earlier Fix left behind there.
//
// Safe to stop at any moment: the highest entry number stays above every record until the
// end, a note on the disk says how far the moving has come (see fix_note.h), and a Fix run
// again after a stop goes on from what the disk then holds, with every entry kept once.

namespace search {
struct Program;
}

namespace maint {

void fix_damaged_file(search::Program& app);

}  // namespace maint
