#pragma once
// Entry numbering and the free-entry list (the available-entries file: 100 words, read and
// written whole). Word 1 is the top: 0 for an empty list, else the word (2..100) holding the
// most recently freed number. Numbers are reused most recently freed first; without one a new
// entry gets the highest entry number + 1.
//
// No number is ever given out twice: the highest entry number is raised to every number given
// out, so it stays at or above every number in use, and a number freed while the list is full
// (99 numbers) is not kept, the highest entry number staying where it is: that number is simply
// not reused.

#include <string>
#include <string_view>

#include "store/video_file.h"

namespace store {

struct Program;

inline constexpr int kFreeListBytes = kFreeListWords * 2;

std::string free_list_bytes(const VideoFile& file);
// Takes the list from the bytes. A short file reads as zeros; a top outside the list, numbers
// outside 1..32767 and repeated numbers are dropped, so nonsense reads as a shorter list.
void load_free_list_bytes(VideoFile& file, std::string_view bytes);

// Whether number n is on the list (words 2 to the top).
bool on_free_list(const VideoFile& file, int n);

// Writes the list ("write" with the available-entries file's name); with a top, the list as if
// its top were that.
int save_free_list(Program& app);
int save_free_list(Program& app, int top);
// Reads it when a file is opened ("read" with the entry file's name).
int read_free_list(Program& app);

// The number a new entry gets while the next number to reuse is in word free_position of the
// list (0: none left): that number, else the highest entry number + 1; 0 when the file is full.
// It goes by the counters alone; additions go by next_entry_number.
int new_entry_number(const VideoFile& file, int free_position);
// The number the next addition gets, with the entry file asked as well as the counters, so
// that a record holding an entry is never written over, whatever the counters and the list
// say: a number of the list (word free_position) only when its record is there and not in use
// (any other is not believed: it is dropped from the list and free_position moves down);
// otherwise the first number past the highest entry number and past `after` (the numbers
// already given to additions not yet counted) whose record holds no entry, so that entries
// written by an addition that never reached the counters are passed over. 0 when there is none,
// or when the entry file could not be read.
int next_entry_number(Program& app, int& free_position, int after);
// The free position after its number was taken: one word down, 0 once word 2 was taken.
int lower_free_position(int free_position);

// An addition that reuses the number in word free_position claims it on the disk before its
// record is written: first the deleted entry's record is blanked, then the counters count it,
// then the list on the disk no longer holds it (the list in memory keeps its top until the
// batch is linked; the free position moves down).
// Once written, an entry waiting under a listed number could not be told from a deleted one:
// claimed, its number is never given out again, linked or not. Returns 0, or the status of
// the save the user cancelled, with the disk and memory put back as they were but for the
// deleted entry's record, which stays blank.
struct Claim {
  int number = 0;
  int free_position = 0;  // where the number was
  int entry_count = 0;    // the counters before
  int highest_entry = 0;
};
int claim_reused_number(Program& app, int& free_position, Claim& claim);
// After the claimed entry could not be written: the number is on the list again and out of the
// counters, in memory and on the disk.
void release_claim(Program& app, const Claim& claim, int& free_position);
// After a new entry numbered n was written: one more entry, and the highest entry number at
// least the entry count and n.
void count_new_entry(VideoFile& file, int n);

// Takes the number for a new entry off the list itself (see new_entry_number).
int take_entry_number(VideoFile& file);
// After entry n was deleted: one entry fewer, n on top of the list (false when the list is full
// and n is not kept), and the highest entry number one lower when it was n and n was kept.
bool give_back_entry_number(VideoFile& file, int n);

}  // namespace store
