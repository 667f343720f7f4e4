#pragma once
// Where a value lives in the index slot table. Each index owns a region of slots: the name
// indexes one slot per two leading letters, Year one per year 1900..2029, Category one per code.
// Every value gets a slot inside its index's region, in an order that agrees with the order of
// the values, so that placing an entry and searching for it use the same rule.

#include <string>
#include <string_view>

#include "store/record_buffer.h"

namespace store {

// The slot of a key of index 1..6: the title key for index 1, the name in upper case for 2..4,
// the Year field for 5 and the category code for 6.
int slot_of(int index, std::string_view key);

// The field index 1..6 is built on.
int index_field(int index);

// The key an entry in buffer b has in index 1..6 (see slot_of), from its field padded to the
// field's length as the entry file stores it.
std::string index_key(const RecordBuffer& b, int index);
// The same into `key`, whose memory is used again: linking makes keys for every record it
// learns.
void make_index_key(const RecordBuffer& b, int index, std::string& key);

// The key an entry had in index 1..6 in files linked before the accented small letters were
// taken as capitals (only "a".."z" were): their chains are in the order of such keys. False
// when it is the key of today.
bool former_index_key(const RecordBuffer& b, int index, std::string& key);

struct SlotRange {
  int first = 0;
  int last = 0;
};

// The region of the slot table that index 1..6 owns.
SlotRange index_region(int index);

// The slots that can hold matches of a search value (upper case). For a name index a value of
// one letter, or a letter and a separator, covers the 26 slots of its letter; for Year the range
// runs to the slot of `second_year` (the first year again when empty). A range of a name index
// also takes in the slot before the letter where former_slot may have put matches.
SlotRange slot_range(int index, std::string_view value, std::string_view second_year = {});

// Files written by earlier versions put a name key whose second character is below "A" and no
// separator (a digit, a hyphen: "B52 STORY") into the last slot of the letter before, which
// walked such keys out of order ("B52 STORY" before "B MOVIE"). New entries go to the letter's
// first slot; the slot an earlier version gave the key is still a sound place for it, and
// searches look there too. 0 for a key that both rules put in the same slot.
int former_slot(int index, std::string_view key);

}  // namespace store
