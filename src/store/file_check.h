#pragma once
// The file checker: what a sound video file is, and every way the files on a disk fall short of
// it. It looks only at bytes (see video_file_bytes.h for reading them), changes nothing, and
// every walk over the files is bounded by the number of records, so any bytes at all give a
// report in time proportional to their size.
//
// A sound video file, in every detail:
//
// Name file. All eleven of its lines are there, each ended by carriage return and line feed
// (the notice lines may be empty): one cut short was not written whole. Its first line (the
// title) is not empty; lines 2 to 7 are the six index ON flags, each reading as 0 or 1, the
// Title index's as 1. The index ON flags as the program reads them say which indexes the rest
// of the check looks at.
//
// Entry file. A sequence of whole records of 778 bytes, no more than 32767 of them. Every record
// is an entry record: a header of 61 digits, the first the status digit "1" (in use, linked) or
// "0" (deleted, or written and waiting to be linked). A record with "0" has the empty header
// and no slot names it: a deleted or waiting entry holds no links. In the entries (those in use
// and those Recover takes in) Category, Awards and Rated hold a code of their value lists or
// nothing, and the Hot List "Y" or "N", as the entry form stores them.
//
// Counters (pointer file words 2885 and 2886). The pointer file holds all 5772 bytes. The
// highest entry number H is 0..32767 and the entry file holds at least H records. The entries
// in use are the records 1..H with status "1"; the entry count is their number. Records past H
// are no longer part of the file (Fix leaves its old records there), unless a chain reaches one:
// then it is an entry in use lying past the highest number, which is a fault.
//
// Free-entry list (available-entries file). The file holds all 200 bytes. The top (word 1) is
// 0 or 2..100; words 2..top hold distinct entry numbers of records in the entry file that are
// not in use. Words above the top mean nothing.
//
// Indexes. For each index that is ON: every slot of its region is 0 or names an entry in use
// that heads its chain (previous link 0). Following next links from the slot reaches only
// entries in use, each once in the whole index, each with the previous link naming the entry
// before it, each whose key lies in that slot (slot_of, or the former_slot that files of earlier
// versions gave it) and that the index holds (index_holds), in the order linking keeps: no entry
// sorts after the one that follows it (sorts_after, the comparison linking uses), or by the keys
// of files linked before the accented small letters were capitals (former_index_key). Every entry
// in use that the index holds is reached; one it does not hold has both of its links for the
// index 0. The slots of an index that is OFF are all 0; the links of entries for such an index
// are not looked at.
//
// Records an operation left half done (store/unused_record.h). A record with status "0", a title
// that is not blank and a number not on the free-entry list was written by an addition and never
// linked: past the highest number, or at or below it with the entry count above the entries in
// use (the counters already count it). A record like that at or below the highest number with
// the count agreeing is a deleted entry whose number did not fit on a full free-entry list:
// sound. A record with status "0" that holds links, or that a slot names, was being linked (or
// changed, or deleted; without a title, blanked by a Fix) when the program stopped: the chain walks go through it, and the faults
// around it, in the chains it is half in, are part of what it left.
//
// What mends what. Recover mends what a stop leaves: waiting entries, entries linked half-way
// and what they left in the chains, a deletion stopped half-way, an entry count that is not the
// entries in use. Fix rebuilds the counters, the free-entry list and every index from the
// records that are entries, empties the values the form never stores and writes a name file
// that is not whole again, so it mends every other fault. Neither touches records beyond 32767.

#include <string>
#include <vector>

#include "app/tables.h"
#include "store/video_file_bytes.h"

namespace store {

enum class FaultKind {
  kNameFile,        // a title or an index ON flag missing or wrong
  kShortFile,       // pointer or available-entries file shorter than its layout
  kPartialRecord,   // the entry file ends inside a record
  kTooManyRecords,  // the entry file goes on past record 32767
  kNotEntryRecord,  // a record whose first byte is not a status digit
  kBadHeader,       // a header with other characters than digits
  kStrayLinks,      // links in a header where there must be none
  kEntryCount,      // word 2885 disagrees with the entries in use
  kHighestEntry,    // word 2886 out of range, or below an entry in use
  kFreeListTop,     // word 1 of the available-entries file out of range
  kFreeNumber,      // a number on the free-entry list that cannot be given out
  kLinkOutside,     // a slot or next link past the entry file
  kLinkToUnused,    // a slot or next link naming a record that is not in use
  kLoop,            // a chain that comes back to an entry it already passed
  kIndexedTwice,    // an entry reached twice in one index
  kLinksDisagree,   // a previous link that does not name the entry before it
  kSlotNamesOther,  // a slot naming an entry whose key belongs to another slot
  kKeyInWrongSlot,  // an entry in the chain of a slot its key does not belong to
  kOutOfOrder,      // an entry before one it sorts after
  kNotIndexed,      // an entry in use missing from an index that is ON
  kSlotOfIndexOff,  // a slot of an index that is OFF naming an entry
  kWaitingEntry,    // written and never linked
  kHalfLinked,      // not in use but linked half-way: a link or change stopped between its writes
  kHalfDeleted,     // deleted but still linked half-way: a deletion stopped between its writes
  kOddValue,        // a picked field holding a value the entry form never stores
};

enum class Mend { kRecover, kFix, kNeither };

struct Fault {
  FaultKind kind;
  Mend mend;
  std::string text;  // one plain line naming the entry, index, slot or word concerned
  int entry = 0;     // the entry a waiting entry or one linked past the highest number is
};

struct CheckReport {
  std::vector<Fault> faults;

  bool sound() const { return faults.empty(); }
  bool needs(Mend m) const;
  bool has(FaultKind kind) const;
  // Which repair would mend the faults, as a line for the user.
  std::string mend_line() const;
};

CheckReport check_video_file(const app::Tables& tables, const VideoFileBytes& files);

// Whether the name file's bytes (as read) are a sound name file: all eleven lines, a title and
// six index ON flags.
bool name_file_sound(const app::Tables& tables, std::string_view bytes);

}  // namespace store
