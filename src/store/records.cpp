#include "store/records.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/status.h"
#include "store/chain_cache.h"
#include "store/entry_record.h"
#include "store/file_access.h"
#include "store/file_set.h"
#include "store/pointer_file.h"
#include "store/program.h"
#include "store/read_ahead.h"
#include "store/record_layout.h"
#include "text/text.h"

namespace store {
namespace {

// The known records of the selected file; those of another file are forgotten first.
ChainCache& chains(Program& app) {
  ChainCache& c = app.file.chain_cache;
  const VideoFile& f = app.file;
  const std::string_view known = c.file, prefix = f.prefix, name = f.entry_file_name;
  if (known.size() != prefix.size() + name.size() || known.substr(0, prefix.size()) != prefix ||
      known.substr(prefix.size()) != name)
    forget_records(c, entry_file_path(f));
  return c;
}

// The bytes of one record as read, in memory of their own: fewer at the end of the file.
struct RecordBytes {
  std::array<char, kRecordLength> buffer;
  std::size_t got = 0;

  std::string_view bytes() const { return {buffer.data(), got}; }
};

// The one read of a record: its bytes at entry n (short at the end of the file: padded later).
// The record alone is read: the rest of the 1 KB that the layout rounds a record up to is never
// used.
int read_record_bytes(Program& app, int n, RecordBytes& read) {
  read.got = 0;
  if (!is_entry_number(n)) return status::kDamagedRecord;
  return read_into(app, app.file.entry_handle, record_offset(n), kRecordLength, read.buffer.data(),
                   read.got);
}

// The one write of a record: bytes at the start of record n (the whole record, or its header),
// through the retry loop; numbers outside the layout are never written. What was read ahead no
// longer says what the disk says, whatever comes of the write; after a failure the record is
// no longer known either. After a success the caller tells the known records what it wrote.
int write_record_bytes(Program& app, ChainCache& c, int n, std::string_view bytes) {
  drop_read_ahead(app.file.read_ahead);
  const int st = with_entry_file_retry(app, "write", [&] {
    if (!is_entry_number(n)) return status::kDamagedRecord;
    return write_at(app, app.file.entry_handle, record_offset(n), bytes);
  });
  if (st != 0) {
    forget_record(c, n);
    c.length = -1;
  } else if (c.length >= 0) {
    c.length = std::max<std::int64_t>(c.length, record_offset(n) + std::ssize(bytes));
  }
  return st;
}

// The length of the entry file, asked of the file when it is not known; -1 when that fails.
std::int64_t entry_file_length(Program& app, ChainCache& c) {
  if (c.length < 0 && file_size(app, app.file.entry_handle, c.length) != 0) c.length = -1;
  return c.length;
}

// Record n, written whole, is known as a read would give it back (no key is made of the fields
// after Female Lead).
void learn_written(ChainCache& c, int n, std::string_view bytes) {
  RecordBuffer& written = c.written_back;
  split_fields(bytes, written, kFemaleLead + 1);
  if (!is_entry_record(written)) {
    forget_record(c, n);
    return;
  }
  make_chain_record(written, c.learnt);
  learn_record(c, n, c.learnt);
}

// The header's 61 characters at `out`, for b's links: made from the header of the known
// record where it encodes the known links.
void make_header(char* out, const ChainRecord* known, const RecordLinks& b) {
  if (known && known->header_known) {
    put_changed_header(out, std::string_view(known->header.data(), kHeaderLength), *known, b);
  } else {
    put_header(out, b);
  }
}

static_assert(std::tuple_size_v<decltype(ChainRecord::header)> == kHeaderLength);

// Writes b's links as the header of entry n.
int write_links(Program& app, ChainCache& c, int n, const RecordLinks& b) {
  ChainRecord* known = known_record(c, n);
  char header[kHeaderLength];
  make_header(header, known, b);
  const std::string_view written(header, kHeaderLength);
  const int st = write_record_bytes(app, c, n, written);
  if (st == 0 && known) learn_links(c, n, *known, as_encoded(b), written);
  return st;
}

// The writes of a planned link (see write_link), in their order.
int write_planned_link(Program& app, ChainCache& c, int n, RecordBuffer& b, const LinkPlan& plan) {
  const bool in_use = b.status == 1;
  make_record_text(b, true, c.record_text);
  const std::string_view bytes = c.record_text;
  if (int st = write_record_bytes(app, c, n, bytes); st != 0) return st;
  learn_record(c, n, *plan.keys, as_encoded(b), bytes.substr(0, kHeaderLength));
  for (const auto& [m, header] : plan.neighbours)
    if (int st = write_links(app, c, m, header); st != 0) return st;
  FixedList<std::pair<int, int>, kIndexes> before;
  for (const auto& [s, first] : plan.slots) {
    before.add({s, app.file.slots[s]});
    app.file.slots[s] = first;
  }
  if (int st = save_counters(app); st != 0) {
    for (const auto& [s, first] : before) app.file.slots[s] = first;
    return st;
  }
  if (in_use) return 0;
  b.status = 1;
  return write_links(app, c, n, b);
}

}  // namespace

int read_entry(Program& app, int n, RecordBuffer& b, bool validating) {
  return with_entry_file_retry(app, "read", [&] {
    RecordBytes read;
    int st = read_record_bytes(app, n, read);
    if (st != 0) return st;
    split_record(read.bytes(), b);
    ChainCache& c = chains(app);
    if (!is_entry_record(b)) {
      forget_record(c, n);
      return validating ? status::kDamagedRecord : 0;
    }
    make_chain_record(b, c.learnt);
    learn_record(c, n, c.learnt);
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
    ChainCache& c = chains(app);
    if (ChainRecord* known = known_record(c, n); known && is_entry_record(b))
      learn_links(c, n, *known, b, {});
    return 0;
  });
}

int write_entry(Program& app, int n, const RecordBuffer& b, bool encode) {
  ChainCache& c = chains(app);
  make_record_text(b, encode, c.record_text);
  const int st = write_record_bytes(app, c, n, c.record_text);
  if (st == 0) learn_written(c, n, c.record_text);
  return st;
}

int write_header(Program& app, int n, const RecordLinks& b) {
  return write_links(app, chains(app), n, b);
}

int write_new_entry(Program& app, int n, const RecordBuffer& b) {
  // A record that could not be written whole is no entry: one that was to make the file longer
  // (a full disk stops it part-way) is cut away again, the file as long as it was.
  ChainCache& c = chains(app);
  const std::int64_t length = entry_file_length(app, c);
  const int st = write_record_bytes(app, c, n, record_with_header(b, empty_header()));
  // A new entry is read back before it is linked; it is known from then.
  forget_record(c, n);
  if (st != 0 && length >= 0 && record_offset(n) + kRecordLength > length) {
    drop_read_ahead(app.file.read_ahead);
    if (resize_file(app, app.file.entry_handle, length) == 0) c.length = length;
  }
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

const ChainRecord& link_keys(Program& app, int n, const RecordBuffer& b, bool just_read) {
  ChainCache& c = chains(app);
  if (just_read) {
    if (const ChainRecord* known = known_record(c, n)) return *known;
  }
  make_chain_record(b, c.linking);
  return c.linking;
}

int linked_record(Program& app, int n, const ChainRecord*& out) {
  ChainCache& c = chains(app);
  out = known_record(c, n);
  if (out) return 0;
  int st = read_entry(app, n, c.written_back, true);
  if (st != 0) return st;
  out = known_record(c, n);
  return out ? 0 : status::kDamagedRecord;
}

int linked_header(Program& app, int n, RecordLinks& links, bool& entry) {
  ChainCache& c = chains(app);
  entry = true;
  if (const ChainRecord* known = known_record(c, n)) {
    links = *known;
    return 0;
  }
  RecordBuffer& read = c.written_back;
  if (int st = read_header(app, n, read); st != 0) return st;
  entry = is_entry_record(read);
  links = read;
  return 0;
}

bool known_place_of(Program& app, int i, int s, int n, const ChainRecord& nk, OrderedPlace& out) {
  ChainCache& c = chains(app);
  if (known_chain_of(c, n, i) != 0) return false;
  const ChainOrder* order = known_chain(c, i, s, app.file.slots[s]);
  if (!order) return false;
  out.place = known_place(c, *order, nk);
  // Entries of a known order are known records.
  out.before = known_record(c, out.place.before);
  out.after = known_record(c, out.place.after);
  return true;
}

// The known orders of the chains the entry goes into are held while it is written, so that
// their records changing does not drop them; they take the entry in when every write is done,
// and are dropped when one fails.
int write_link(Program& app, int n, RecordBuffer& b, const LinkPlan& plan) {
  ChainCache& c = chains(app);
  hold_orders(c, plan.orders.all());
  const int st = write_planned_link(app, c, n, b, plan);
  release_orders(c, plan.orders.all(), st == 0);
  return st;
}

void forget_known_file(Program& app) {
  forget_records(app.file.chain_cache, entry_file_path(app.file));
  drop_read_ahead(app.file.read_ahead);
  forget_pointer_image(app.file);
}

}  // namespace store
