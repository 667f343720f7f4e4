/*
 * Serves entry records from large pieces of the entry file held in memory. entry_bytes first looks
 * for a piece already read whole; otherwise it enters the retry loop, which reads one record or,
 * once the piece has been asked for before, all of it. The per-piece marks in `looked` decide
 * which, and dropping the read-ahead resets these marks while the buffers stay for reuse.
 */
#include "store/read_ahead.h"

#include <cstring>

#include "platform/status.h"
#include "store/entry_record.h"
#include "store/file_access.h"
#include "store/program.h"
#include "store/record_layout.h"
#include "store/record_view.h"

namespace store {
namespace {

constexpr std::size_t kPieceBytes = static_cast<std::size_t>(kPieceRecords) * kRecordLength;
constexpr int kPieces = (kHighestEntryNumber + kPieceRecords - 1) / kPieceRecords;
// Records of a piece read one by one before the piece is read whole; a piece read whole.
constexpr unsigned char kSingleReads = 1;
constexpr unsigned char kWhole = 0xFF;

// Entry numbers start at 1: entry 128 is the last of piece 0, entry 129 the first of piece 1.
int piece_of(int n) {
  return (n - 1) / kPieceRecords;
}

// Entry n's bytes in its piece, which was read whole.
std::string_view in_piece(const ReadAhead& ra, int n) {
  const auto at = static_cast<std::size_t>((n - 1) % kPieceRecords) * kRecordLength;
  return {ra.pieces[piece_of(n)].get() + at, kRecordLength};
}

// The view points into the shared `single`, which the next single read overwrites.
int read_single(Program& app, int n, std::string_view& bytes) {
  std::string& single = app.file.read_ahead.single;
  int st = read_at(app, app.file.entry_handle, record_offset(n), kRecordLength, single);
  if (st != 0) return st;
  // Where the file ends the record reads as blanks.
  single.resize(kRecordLength, ' ');
  bytes = single;
  return 0;
}

// The piece is marked whole only after the read succeeded and the tail was blanked; after a
// failure the mark stays as it was, so a retry reads the piece again.
int read_piece(Program& app, int p) {
  ReadAhead& ra = app.file.read_ahead;
  // Not cleared first: the read fills it, and blanks the rest.
  if (!ra.pieces[p]) ra.pieces[p].reset(new char[kPieceBytes]);
  char* piece = ra.pieces[p].get();
  std::size_t got = 0;
  int st = read_into(app, app.file.entry_handle, static_cast<std::int64_t>(p) * kPieceBytes,
                     kPieceBytes, piece, got);
  if (st != 0) return st;
  std::memset(piece + got, ' ', kPieceBytes - got);
  ra.looked[p] = kWhole;
  if (ra.hint_index != 0) {
    const int first = p * kPieceRecords + 1;
    // The last piece can reach past the highest entry number, where hint_next has no element.
    for (int k = 0; k < kPieceRecords && first + k <= kHighestEntryNumber; ++k)
      ra.hint_next[first + k] =
          RecordView{std::string_view(piece + k * kRecordLength, kRecordLength)}.next(
              ra.hint_index);
  }
  return 0;
}

int read_from_pieces(Program& app, int n, std::string_view& bytes) {
  ReadAhead& ra = app.file.read_ahead;
  // Pieces read through another handle may hold other bytes, so they are dropped before any mark
  // is looked at.
  if (ra.handle != app.file.entry_handle) {
    drop_read_ahead(ra);
    ra.handle = app.file.entry_handle;
  }
  const int p = piece_of(n);
  if (ra.looked[p] != kWhole) {
    if (ra.looked[p] < kSingleReads) {
      int st = read_single(app, n, bytes);
      // Requests are counted, not distinct records: asking for entry 5 twice also reads its piece
      // whole the second time.
      if (st == 0) ++ra.looked[p];
      return st;
    }
    if (int st = read_piece(app, p); st != 0) return st;
  }
  bytes = in_piece(ra, n);
  return 0;
}

// The order of the tests matters: `looked` is empty while read-ahead is off, and n must be in
// range before it picks a piece.
bool whole_piece_of(const Program& app, int n) {
  const ReadAhead& ra = app.file.read_ahead;
  return ra.on && ra.handle == app.file.entry_handle && is_entry_number(n) &&
         ra.looked[piece_of(n)] == kWhole;
}

bool in_a_piece(const Program& app, int n, std::string_view& bytes) {
  if (!whole_piece_of(app, n)) return false;
  bytes = in_piece(app.file.read_ahead, n);
  return true;
}

}  // namespace

void start_read_ahead(Program& app, int index) {
  ReadAhead& ra = app.file.read_ahead;
  ra.on = true;
  if (ra.pieces.size() != static_cast<std::size_t>(kPieces)) ra.pieces.resize(kPieces);
  ra.hint_index = index >= 1 && index <= kIndexes ? index : 0;
  ra.hint_next.assign(ra.hint_index ? kHighestEntryNumber + 1 : 0, 0);
  // Must come after `on` is set, since that decides whether `looked` gets a mark per piece or
  // none.
  drop_read_ahead(ra);
}

void stop_read_ahead(Program& app) {
  app.file.read_ahead = ReadAhead{};
}

void drop_read_ahead(ReadAhead& ra) {
  // Noted links are left in hint_next, but noted_next ignores them until their piece is whole
  // again.
  ra.looked.assign(ra.on ? kPieces : 0, 0);
}

int entry_bytes(Program& app, int n, std::string_view& bytes) {
  // The usual case in a long walk: the record is in a piece already read.
  if (in_a_piece(app, n, bytes)) return 0;
  return with_entry_file_retry(app, "read", [&] {
    if (!is_entry_number(n)) return status::kDamagedRecord;
    return app.file.read_ahead.on ? read_from_pieces(app, n, bytes) : read_single(app, n, bytes);
  });
}

int noted_next(const Program& app, int n) {
  if (app.file.read_ahead.hint_index == 0 || !whole_piece_of(app, n)) return -1;
  return app.file.read_ahead.hint_next[n];
}

void fetch_ahead(const Program& app, int n, unsigned fields) {
  std::string_view bytes;
  const int index = app.file.read_ahead.hint_index;
  if (index == 0 || !in_a_piece(app, n, bytes)) return;
  // The status digit and the next link of the index walked.
  __builtin_prefetch(bytes.data());
  // Aims at the link's last digit, since the link may lie in a later cache line than the status
  // digit.
  __builtin_prefetch(bytes.data() + next_link_at(index) + kLinkDigits - 1);
  for (int f = 1; f < kFields; ++f)
    if (fields & (1u << f)) __builtin_prefetch(bytes.data() + field_offset(f));
}

}  // namespace store
