#pragma once
// The entry file read ahead in large pieces while a walk looks at many entries: one read of a
// piece instead of one small read per record. A piece is read whole only once two records of
// it were wanted, so a walk that follows a short chain still reads little more than its
// records. Every write to the entry file, and a new handle after the set was opened again,
// drops what was read, so the pieces always say what the disk says.

#include <string_view>

struct App;
namespace store {
struct ReadAhead;
}

namespace store {

// Records per piece (about 100 KB).
inline constexpr int kPieceRecords = 128;

// From now on record reads through entry_bytes keep pieces of the entry file.
void start_read_ahead(App& app);
// Forgets the pieces and reads one record at a time again.
void stop_read_ahead(App& app);
// Forgets the pieces; read-ahead stays on.
void drop_read_ahead(ReadAhead& ra);

// The 778 bytes of entry n (blanks where the file ends before), through the error window with
// retry (action "read", the entry file); the view holds until the next read or write. Nothing
// is checked about the bytes: a caller that needs an entry record tests its status digit.
int entry_bytes(App& app, int n, std::string_view& bytes);

}  // namespace store
