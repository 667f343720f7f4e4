#pragma once
// Test support for the storage code: an empty video file set in the TestProgram's folder,
// entries made from a few fields, and the files and chains read back from the disk.

#include <string>
#include <vector>

#include "shell/test_program.h"

namespace store_testing {

// Creates the six-file set of the title in the working folder with the given index ON flags
// and leaves the entry, pointer and available-entries files open, as after a creation.
void create_video_file(TestProgram& p, const std::string& title = "FILMS",
                       const std::array<int, 7>& index_on = {0, 1, 1, 1, 1, 1, 1});

struct Fields {
  std::string title, year, director, category, male, female;
};
// Empties buffer 1 and fills fields 1..6 (Hot List "N").
void fill_entry(App& app, const Fields& f);
// Adds an entry the way an addition does: a number, the new record, the counters, then the
// link with all update flags set. Returns the number, or 0 when a step failed.
int add_entry(App& app, const Fields& f);
// Deletes entry n the way the entry view does: the record first, then the chains, then the
// numbers.
void delete_entry(App& app, int n);

// The bytes of a file in the working folder ("" when missing).
std::string file_bytes(const TestProgram& p, const std::string& name);
// Overwrites bytes of a file in the working folder at an offset.
void patch_file(const TestProgram& p, const std::string& name, long offset,
                const std::string& bytes);

// The entry numbers of a slot's chain, from the slot table on disk and the headers on disk,
// following next links; checks on the way that every previous link points back.
std::vector<int> disk_chain(const TestProgram& p, int index, int slot);
// The chain of a slot in the whole index: the slots of the region in order.
std::vector<int> disk_index(const TestProgram& p, int index);

}  // namespace store_testing
