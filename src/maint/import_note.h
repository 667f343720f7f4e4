#pragma once
// Where a CSV import is, kept on the disk before each entry it adds, so that after an import
// that stopped before the end of its table (killed, the power gone, a signal, a disk error)
// the next import of the same table can say how many of its rows are in the video file, and
// the rest is imported once with --skip. A Merge keeps the same note, its source's records as
// the rows, and goes on after them when started again from the same source. It lives in words 90 to 97 of the available-entries
// file, above the top of the free-entry list where no reader of the list looks, beside the Fix
// note of words 98 to 100; an import that comes to the end of its table clears it. While more
// than 88 numbers wait on the list no note is kept, and words that do not make a sound note
// are no note.

#include <cstdint>
#include <optional>
#include <string_view>

#include "store/record_buffer.h"
#include "store/video_file.h"

namespace store {
struct Program;
}

namespace maint {

struct ImportNote {
  std::uint32_t table = 0;  // the fingerprint of the whole table's bytes
  int rows = 0;             // data rows done with: each one in the file, or passed over
  // The entry the row after them is going in as (0: none) and the fingerprint of its fields.
  int pending = 0;
  std::uint32_t entry = 0;
};

// A 32-bit fingerprint of bytes.
std::uint32_t fingerprint(std::string_view bytes);
// The fingerprint of fields 1..23 of an entry as its record holds them.
std::uint32_t entry_fingerprint(const store::RecordBuffer& b);

std::optional<ImportNote> import_note(const store::VideoFile& file);
// In memory, for the caller to save with the free-entry list; false when the list reaches the
// note's words.
bool put_import_note(store::VideoFile& file, const ImportNote& note);
// In memory; false when there was no note to clear.
bool clear_import_note(store::VideoFile& file);

// The rows of its table the note says are in: its rows, and the row after them when its entry
// was claimed and holds what the note says (in use, or waiting for Recover). -1 when the entry could not be
// read (the user gave the read up).
int rows_in(store::Program& app, const ImportNote& note);

}  // namespace maint
