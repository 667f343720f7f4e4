#pragma once
// What the harnesses do with an open video file, each step as the program's own screens take
// it: a search's walk of the chains, the add loop's writing and batch link, saving a changed
// entry, the entry view's deletion; and the checker's look at the files on the disk.

#include <vector>

#include "fuzz_program.h"
#include "store/file_check.h"
#include "store/record_buffer.h"

namespace fuzz {

// Every chain of every index that is ON, followed as a search follows it: from the slot by
// next links, reading each entry, until a link is 0, a read fails or the chain comes back to an
// entry the index already passed. The entries in use met, in the order met.
std::vector<int> walk_chains(App& app);

// Writes each entry as the add loop does and links them as one batch; the numbers they got,
// fewer when the file was full or a write failed (those written are linked).
std::vector<int> add_batch(App& app, const std::vector<store::RecordBuffer>& entries);

// Entry n on view, with the key fields the entry view keeps before a change.
bool view(App& app, int n);
// Entry n with fields 1..6 as given, saved as the entry view saves a changed entry.
void change_entry(App& app, int n, const std::array<std::string, 7>& fields);
// Entry n deleted from the entry view.
void delete_entry(FuzzProgram& p, int n);

// The checker's report on the video file of `entry_file` as the disk holds it; false when its
// files cannot be read.
bool check(FuzzProgram& p, const char* entry_file, store::CheckReport& report);

}  // namespace fuzz
