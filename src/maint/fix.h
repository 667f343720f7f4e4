#pragma once
// Fix damaged file: the whole video file built again from the records that hold entries. The
// entries to keep are numbered again from 1 without gaps, in their old order, and linked into
// indexes built from nothing; deleted entries and damaged records are left out, and the
// records past the new highest number are blanked, so that no copy left behind is taken for an
// entry later.
//
// Kept: every entry in use, every entry written by an addition and never linked (past the
// highest number, or at or below it while the entry count counts it), also one whose linking
// was cut short (see store/unused_record.h). An entry in use past the highest number is kept
// when a chain reaches it or when the pointer file names no entry at all (zeroed); otherwise it
// is a copy an earlier Fix left behind there. A record whose status byte alone is damaged (the
// rest of its header links, a title, picked values the form stores) is kept as an entry in use
// when a chain reaches it or its number is at or below the highest one and on no free-entry
// list. A last record the entry file ends inside is no entry: it could not be written whole.
// The kept entries' values that the form never stores are emptied, and a name file that is not
// whole is written again; the closing message says what was left out, kept and emptied.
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
