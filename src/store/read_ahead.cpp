#include "store/read_ahead.h"

#include "app/app.h"
#include "platform/status.h"
#include "store/entry_record.h"
#include "store/file_access.h"
#include "store/file_set.h"
#include "store/record_layout.h"

namespace store {
namespace {

constexpr std::int64_t kPieceBytes = static_cast<std::int64_t>(kPieceRecords) * kRecordLength;
constexpr int kPieces = (kHighestEntryNumber + kPieceRecords - 1) / kPieceRecords;
// Records of a piece read one by one before the piece is read whole.
constexpr unsigned char kSingleReads = 1;

std::int64_t record_offset(int n) {
  return static_cast<std::int64_t>(n - 1) * kRecordLength;
}

// The record's bytes out of a piece or a single read, padded with blanks to a whole record.
std::string_view whole_record(std::string& held, std::size_t at) {
  if (held.size() < at + kRecordLength) held.resize(at + kRecordLength, ' ');
  return std::string_view(held).substr(at, kRecordLength);
}

int read_single(App& app, int n, std::string_view& bytes) {
  std::string& single = app.file.read_ahead.single;
  int st = read_at(app, app.file.entry_handle, record_offset(n), kRecordLength, single);
  if (st == 0) bytes = whole_record(single, 0);
  return st;
}

int read_from_pieces(App& app, int n, std::string_view& bytes) {
  ReadAhead& ra = app.file.read_ahead;
  if (ra.handle != app.file.entry_handle) {
    drop_read_ahead(ra);
    ra.handle = app.file.entry_handle;
  }
  const int p = (n - 1) / kPieceRecords;
  std::string& piece = ra.pieces[p];
  if (piece.empty()) {
    if (ra.looked[p] < kSingleReads) {
      int st = read_single(app, n, bytes);
      if (st == 0) ++ra.looked[p];
      return st;
    }
    int st = read_at(app, app.file.entry_handle, p * kPieceBytes, kPieceBytes, piece);
    if (st != 0) return st;
    // A piece cut short by the end of the file reads as blanks after it.
    piece.resize(kPieceBytes, ' ');
  }
  bytes = whole_record(piece, static_cast<std::size_t>(record_offset(n) - p * kPieceBytes));
  return 0;
}

}  // namespace

void start_read_ahead(App& app) {
  ReadAhead& ra = app.file.read_ahead;
  ra.on = true;
  drop_read_ahead(ra);
}

void stop_read_ahead(App& app) {
  ReadAhead& ra = app.file.read_ahead;
  ra = ReadAhead{};
}

void drop_read_ahead(ReadAhead& ra) {
  ra.pieces.assign(ra.on ? kPieces : 0, std::string());
  ra.looked.assign(ra.on ? kPieces : 0, 0);
}

int entry_bytes(App& app, int n, std::string_view& bytes) {
  return with_retry(app, "read", entry_file_path(app.file), [&] {
    if (n < 1 || n > kHighestEntryNumber) return status::kDamagedRecord;
    return app.file.read_ahead.on ? read_from_pieces(app, n, bytes) : read_single(app, n, bytes);
  });
}

}  // namespace store
