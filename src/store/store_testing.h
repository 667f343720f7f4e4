#pragma once
// Test support for the storage code: an empty video file set in the program's folder,
// entries made from a few fields, and the files and chains read back from the disk. Places in
// the files come from the production layout, never from retyped numbers.

#include <string>
#include <vector>

#include "store/test_program.h"

namespace store_testing {

inline constexpr std::array<int, 7> kAllIndexesOn = {0, 1, 1, 1, 1, 1, 1};

// Creates the name, entry, pointer and available-entries files of the title in the working
// folder (known by the prefix, "A:" say, or by none) with the given index ON flags, and leaves
// it selected with its three files open, as after a creation.
void create_video_file(ProgramDoubles& p, const std::string& title = "FILMS",
                       const std::array<int, 7>& index_on = kAllIndexesOn,
                       const std::string& prefix = "");

// Opens the video file of the stem (in the working folder, known by the prefix) the way
// selecting it does: the name file, the set, the pointer file and the free-entry list. False
// when a step failed.
bool open_video_file(ProgramDoubles& p, const std::string& stem = "FILMS",
                     const std::string& prefix = "");

struct Fields {
  std::string title, year, director, category, male, female;
};
// Empties app.current and fills fields 1..6 (Hot List "N").
void fill_entry(store::Program& app, const Fields& f);
// Adds an entry the way an addition does: a number, the new record, the counters, then the
// link with all update flags set. Returns the number, or 0 when a step failed.
int add_entry(store::Program& app, const Fields& f);
// The same with fields 1..23 of the entry.
int add_record(store::Program& app, const store::RecordBuffer& entry);
// The steps of add_entry before the link: the entry is written and counted, all update flags
// set, and it waits in app.current to be linked. Returns the number, or 0 when a step failed.
int write_unlinked_entry(store::Program& app, const Fields& f);
// Changes key field 1..6 of entry n to value the way saving an edited entry does: read, the
// update flags of the change, unlinked with the old value, linked with the new.
void change_key_field(store::Program& app, int n, int field, const std::string& value);
// Deletes entry n the way the entry view does: the record first, then the chains, then the
// numbers.
void delete_entry(store::Program& app, int n);

// The byte where entry n's record starts in the entry file, and where its field f starts.
std::size_t record_at(int n);
std::size_t field_at(int n, int field);
// The byte where word w (from 1) starts in a file of 16-bit words.
std::size_t word_at(int w);
// Entry n's record in the entry file's bytes ("" when the file is shorter).
std::string record(const std::string& entry_file, int n);
// Field f of entry n as stored, trailing blanks cut ("" when the file is shorter).
std::string field_on_disk(const std::string& entry_file, int n, int field);
// Entry n's next link (or previous link) in index 1..6; -1 when the file is shorter.
int link_on_disk(const std::string& entry_file, int n, int index, bool next = true);

// The bytes of a file in the working folder ("" when missing).
std::string file_bytes(const ProgramDoubles& p, const std::string& name);
// Makes a file of the working folder hold these bytes (whatever it held before).
void put_file(const ProgramDoubles& p, const std::string& name, const std::string& bytes);
// Overwrites bytes of a file in the working folder at an offset.
void patch_file(const ProgramDoubles& p, const std::string& name, std::size_t offset,
                const std::string& bytes);

// The entry numbers of a slot's chain, from the slot table on disk and the headers on disk,
// following next links; checks on the way that every previous link points back.
std::vector<int> disk_chain(const ProgramDoubles& p, int index, int slot);
// The chain of a slot in the whole index: the slots of the region in order.
std::vector<int> disk_index(const ProgramDoubles& p, int index);

}  // namespace store_testing
