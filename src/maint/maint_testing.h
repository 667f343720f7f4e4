#pragma once
// Test support for the maintenance procedures: a video file FILMS with a few entries, entries
// left waiting the way a stopped addition leaves them, and what the disk holds afterwards.

#include <functional>
#include <string>
#include <vector>

#include "search/program.h"
#include "store/test_program.h"

namespace maint_testing {

// FILMS on drive A (the working folder), all indexes on, selected and open, one entry per
// title (years from 1980, directors from a short list) numbered 1, 2, 3 ...
void films(ProgramDoubles& p, const std::vector<std::string>& titles);

// Writes an entry under number n the way the add loop writes one, and stops there: the record
// with the empty header, nothing counted, nothing linked.
void write_waiting(ProgramDoubles& p, int n, const std::string& title);

// Titles of the entries in use on the disk (status 1, at or below the highest number), in
// number order.
std::vector<std::string> titles_in_use(const ProgramDoubles& p,
                                       const std::string& entry_file = "FILMS.V");

// Fields 1..23 of every entry in use, sorted: the entries of the file whatever their numbers.
std::vector<std::string> entries_in_use(const ProgramDoubles& p,
                                        const std::string& entry_file = "FILMS.V");

// The CSV export of FILMS.V in the working folder, which must go out whole without a word.
std::string csv_of(const ProgramDoubles& p);

// A run of the operation in a fresh program on a copy of the files a run left (killed or not),
// the video file opened as selecting it opens it.
void run_again(const ProgramDoubles& left,
               const std::function<void(TestProgramOf<search::Program>&)>& operate,
               const std::function<void(TestProgramOf<search::Program>&)>& check);

}  // namespace maint_testing
