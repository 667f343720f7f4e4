#pragma once
// The entry file read ahead in large pieces while a walk looks at many entries: one read of a
// piece instead of one small read per record. A piece is read whole only once two records of
// it were wanted, so a walk that follows a short chain still reads little more than its
// records. Every write to the entry file and every close of it drops what was read, so the
// pieces always say what the disk says.

#include <string_view>

namespace store {
struct Program;
}
namespace store {
struct ReadAhead;
}

namespace store {

// Records per piece (about 100 KB).
inline constexpr int kPieceRecords = 128;

// From now on record reads through entry_bytes keep pieces of the entry file. For a walk
// through index 1..6 (0 for none) the next links of that index are noted from every piece read
// whole, so that the walk can look ahead along its chains.
void start_read_ahead(Program& app, int index = 0);
// Forgets the pieces and reads one record at a time again.
void stop_read_ahead(Program& app);
// Forgets the pieces; read-ahead stays on.
void drop_read_ahead(ReadAhead& ra);

// The 778 bytes of entry n (blanks where the file ends before), through the error window with
// retry (action "read", the entry file); the view holds until the next read or write. Nothing
// is checked about the bytes: a caller that needs an entry record tests its status digit.
int entry_bytes(Program& app, int n, std::string_view& bytes);

// Entry n's next link in the noted index as its piece holds it; -1 when its piece was not read
// whole. Only a hint: the walk itself follows the links of the records it reads.
int noted_next(const Program& app, int n);
// Asks the processor to fetch the status digit and the noted next link of entry n and the
// fields in `fields` (bit f for field f), when n is in a piece read whole; the walk does this some
// candidates ahead, so that their bytes are there when it comes to them.
void fetch_ahead(const Program& app, int n, unsigned fields);

}  // namespace store
