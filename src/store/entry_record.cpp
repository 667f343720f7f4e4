#include "store/entry_record.h"

#include <cstring>

#include "platform/status.h"
#include "store/chain_cache.h"
#include "store/file_access.h"
#include "store/file_set.h"
#include "store/program.h"
#include "store/record_layout.h"
#include "text/text.h"

namespace store {
namespace {

// What five digits keep of a link: a negative one is written as 0, a larger one loses its
// higher digits.
int encoded_link(int link) {
  return link < 0 ? 0 : link < 100000 ? link : link % 100000;
}

// Five digits at `out`, two at a time: every link of every header written goes through here.
void put_link(char* out, int link) {
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  const int v = encoded_link(link);
  const int high = v / 10000, rest = v - high * 10000;
  const int middle = rest / 100, low = rest - middle * 100;
  out[0] = static_cast<char>('0' + high);
  std::memcpy(out + 1, &kPairs[2 * middle], 2);
  std::memcpy(out + 3, &kPairs[2 * low], 2);
}

int link_at(std::string_view header, std::size_t at) {
  if (at >= header.size()) return 0;
  const std::string_view digits = header.substr(at, kLinkDigits);
  // Digits alone, as the program writes every link, are read here; anything else (blanks, a
  // sign) as any number is.
  int link = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return static_cast<int>(text::value(digits));
    link = link * 10 + (c - '0');
  }
  return link;
}

// The bytes of one record as read, in memory of their own: fewer at the end of the file.
struct RecordBytes {
  std::array<char, kRecordReadSize> buffer;
  std::size_t got = 0;

  std::string_view bytes() const { return {buffer.data(), got}; }
};

// Reads the record bytes of entry n (short at the end of the file: padded later).
int read_record_bytes(Program& app, int n, RecordBytes& read) {
  read.got = 0;
  if (!is_entry_number(n)) return status::kDamagedRecord;
  return read_into(app, app.file.entry_handle, record_offset(n), kRecordReadSize,
                   read.buffer.data(), read.got);
}

// Writes bytes at the start of record n; numbers outside the layout are never written.
int write_record_bytes(Program& app, int n, std::string_view bytes) {
  if (!is_entry_number(n)) return status::kDamagedRecord;
  return write_at(app, app.file.entry_handle, record_offset(n), bytes);
}

// Writes the bytes of a whole record as entry n; after a failure the cache forgets the entry,
// whose record on the disk is no longer known.
int write_record(Program& app, int n, const std::string& bytes) {
  int st = with_entry_file_retry(app, "write", [&] { return write_record_bytes(app, n, bytes); });
  if (st != 0) drop_cached_record(app, n);
  return st;
}

// The cache learns record n, written whole, as a read would give it back (no key is made of
// the fields after Female Lead).
void learn_written(Program& app, int n, const std::string& bytes) {
  RecordBuffer& written = app.file.chain_cache.written_back;
  split_fields(bytes, written, kFemaleLead + 1);
  if (is_entry_record(written)) {
    cache_record(app, n, written);
  } else {
    drop_cached_record(app, n);
  }
}

// The header's 61 characters at `out`.
void put_header(char* out, const RecordLinks& b) {
  out[0] = static_cast<char>('0' + (b.status == 1 ? 1 : 0));
  for (int i = 1; i <= kIndexes; ++i) {
    put_link(out + next_link_at(i), b.next[i]);
    put_link(out + previous_link_at(i), b.prev[i]);
  }
}

static_assert(std::tuple_size_v<decltype(ChainRecord::header)> == kHeaderLength);

// The header of b at `out`, made from the header of `known`, which encodes its links: only the
// links in which b differs are encoded again. Neighbours of an entry being linked change in a
// link or two.
void put_changed_links(char* out, const ChainRecord& known, const RecordLinks& b) {
  std::memcpy(out, known.header.data(), kHeaderLength);
  out[0] = static_cast<char>('0' + (b.status == 1 ? 1 : 0));
  for (int i = 1; i <= kIndexes; ++i) {
    if (b.next[i] != known.next[i]) put_link(out + next_link_at(i), b.next[i]);
    if (b.prev[i] != known.prev[i]) put_link(out + previous_link_at(i), b.prev[i]);
  }
}

}  // namespace

std::string empty_header() {
  return std::string(kHeaderLength, '0');
}

std::string encode_header(const RecordLinks& b) {
  std::string h(kHeaderLength, '0');
  put_header(h.data(), b);
  return h;
}

RecordLinks as_encoded(const RecordLinks& b) {
  RecordLinks r;
  r.status = b.status == 1 ? 1 : 0;
  for (int i = 1; i <= kIndexes; ++i) {
    r.next[i] = encoded_link(b.next[i]);
    r.prev[i] = encoded_link(b.prev[i]);
  }
  return r;
}

void decode_header(RecordBuffer& b) {
  const std::string& h = b.field[kHeader];
  b.status = h.empty() ? 0 : static_cast<int>(text::value(h.substr(0, 1)));
  for (int i = 1; i <= kIndexes; ++i) {
    b.next[i] = link_at(h, next_link_at(i));
    b.prev[i] = link_at(h, previous_link_at(i));
  }
}

// The record bytes of b with this header.
std::string record_with_header(const RecordBuffer& b, std::string_view header) {
  std::string out(kRecordLength, ' ');
  // Each field cut to its length over the blanks; what it does not fill stays blank.
  auto put = [&](int f, std::string_view text) {
    text.copy(out.data() + field_offset(f), static_cast<std::size_t>(field_length(f)));
  };
  put(kHeader, header);
  for (int f = 1; f < kFields; ++f) put(f, b.field[f]);
  return out;
}

std::string record_text(const RecordBuffer& b, bool encode) {
  if (!encode) return record_with_header(b, b.field[kHeader]);
  std::string out = record_with_header(b, {});
  put_header(out.data(), b);
  return out;
}

void split_record(std::string_view bytes, RecordBuffer& b) {
  split_fields(bytes, b, kFields);
}

void split_fields(std::string_view bytes, RecordBuffer& b, int count) {
  for (int f = 0; f < count; ++f) {
    std::size_t at = field_offset(f);
    std::string_view part = at < bytes.size() ? bytes.substr(at, field_length(f)) : "";
    // In place, so that a buffer read into again keeps its memory.
    b.field[f].assign(part);
    b.field[f].resize(field_length(f), ' ');
  }
  decode_header(b);
}

bool is_entry_record(const RecordBuffer& b) {
  char c = b.field[kHeader].empty() ? ' ' : b.field[kHeader][0];
  return c == '0' || c == '1';
}

int read_entry(Program& app, int n, RecordBuffer& b, bool validating) {
  return with_entry_file_retry(app, "read", [&] {
    RecordBytes read;
    int st = read_record_bytes(app, n, read);
    if (st != 0) return st;
    split_record(read.bytes(), b);
    if (!is_entry_record(b)) {
      drop_cached_record(app, n);
      return validating ? status::kDamagedRecord : 0;
    }
    cache_record(app, n, b);
    return 0;
  });
}

int read_header(Program& app, int n, RecordBuffer& b) {
  return with_entry_file_retry(app, "read", [&] {
    RecordBytes read;
    int st = read_record_bytes(app, n, read);
    if (st != 0) return st;
    b.field[kHeader] = text::fit(read.bytes().substr(0, kHeaderLength), kHeaderLength);
    decode_header(b);
    if (is_entry_record(b)) cache_header(app, n, b);
    return 0;
  });
}

int write_entry(Program& app, int n, const RecordBuffer& b, bool encode) {
  const std::string bytes = record_text(b, encode);
  const int st = write_record(app, n, bytes);
  if (st == 0) learn_written(app, n, bytes);
  return st;
}

int write_entry_with_keys(Program& app, int n, const RecordBuffer& b, const ChainRecord& keys) {
  const std::string bytes = record_text(b, true);
  const int st = write_record(app, n, bytes);
  if (st == 0)
    cache_keys(app, n, keys, as_encoded(b), std::string_view(bytes).substr(0, kHeaderLength));
  return st;
}

int write_header(Program& app, int n, const RecordLinks& b) {
  char header[kHeaderLength];
  ChainRecord* known = cached_record(app, n);
  if (known && known->header_known) {
    put_changed_links(header, *known, b);
  } else {
    put_header(header, b);
  }
  int st = with_entry_file_retry(app, "write", [&] {
    return write_record_bytes(app, n, std::string_view(header, kHeaderLength));
  });
  if (st != 0) {
    drop_cached_record(app, n);
    return st;
  }
  if (known) cache_header(app, *known, n, as_encoded(b), std::string_view(header, kHeaderLength));
  return 0;
}

int write_new_entry(Program& app, int n, const RecordBuffer& b) {
  // A record that could not be written whole is no entry: one that was to make the file longer
  // (a full disk stops it part-way) is cut away again, the file as long as it was.
  std::int64_t length = -1;
  if (file_size(app, app.file.entry_handle, length) != 0) length = -1;
  // A new entry is read back before it is linked; the cache learns it then.
  const int st = write_record(app, n, record_with_header(b, empty_header()));
  drop_cached_record(app, n);
  if (st != 0 && length >= 0 && record_offset(n) + kRecordLength > length)
    resize_file(app, app.file.entry_handle, length);
  return st;
}

int read_held_record(Program& app, int n, HeldRecord& held) {
  held = HeldRecord{};
  return with_entry_file_retry(app, "read", [&] {
    RecordBytes read;
    int st = read_record_bytes(app, n, read);
    if (st != 0 || read.got < static_cast<std::size_t>(kRecordLength)) return st;
    RecordBuffer b;
    split_record(read.bytes(), b);
    const bool titled = !text::is_blank(b.field[kTitle]);
    held.there = true;
    held.in_use = is_entry_record(b) && b.status == 1;
    held.holds_entry = held.in_use || (is_entry_record(b) && titled);
    return 0;
  });
}

}  // namespace store
