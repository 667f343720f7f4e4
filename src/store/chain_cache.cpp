/*
 * Keeps what is known of each entry in memory, indexed by entry number, and replaces it whole or
 * only in its links and header. Each change is reported to the chain orders before the old record
 * is overwritten, because they compare old with new to decide whether an order still holds.
 * Lookups first make sure that the cache belongs to the selected file.
 */
#include "store/chain_cache.h"

#include "store/chain_order.h"
#include "store/entry_record.h"
#include "store/file_set.h"
#include "store/index_slots.h"
#include "store/program.h"
#include "store/record_layout.h"
#include "text/text.h"

namespace store {
namespace {

// Compares piece by piece, without building the joined path. It must agree with what
// entry_file_path gives, or the cache would be emptied at every call.
bool belongs_to(const std::string& cached, const VideoFile& f) {
  return cached.size() == f.prefix.size() + f.entry_file_name.size() &&
         cached.compare(0, f.prefix.size(), f.prefix) == 0 &&
         cached.compare(f.prefix.size(), std::string::npos, f.entry_file_name) == 0;
}

ChainRecord* known_record(ChainCache& c, int n) {
  if (n < 1 || n >= static_cast<int>(c.records.size())) return nullptr;
  return c.records[n].get();
}

// The header characters that encode r's links, or none.
void know_header(ChainRecord& r, std::string_view header) {
  // A header of any other length, an empty one included, counts as not known.
  r.header_known = header.size() == r.header.size();
  if (r.header_known) header.copy(r.header.data(), r.header.size());
}

// Entry n's record becomes the one made in c.learnt.
void learn(ChainCache& c, int n) {
  if (n >= static_cast<int>(c.records.size())) c.records.resize(n + 1);
  std::unique_ptr<ChainRecord>& r = c.records[n];
  // Must come before the copy below, which destroys the old keys and links it compares.
  record_changed(c, n, r.get(), &c.learnt);
  if (r) {
    // Copied into the memory the record has, so that c.learnt keeps its own for the next one.
    *r = c.learnt;
  } else {
    r = std::make_unique<ChainRecord>(c.learnt);
  }
}

}  // namespace

ChainCache& selected_chain_cache(Program& app) {
  ChainCache& c = app.file.chain_cache;
  if (!belongs_to(c.file, app.file)) {
    // Records and orders go together: an order holds entry numbers whose records are looked up
    // without a null check.
    c.records.clear();
    forget_orders(c);
    c.file = entry_file_path(app.file);
  }
  return c;
}

ChainRecord chain_record(const RecordBuffer& b) {
  ChainRecord r;
  make_chain_record(b, r);
  return r;
}

void make_chain_record(const RecordBuffer& b, ChainRecord& r) {
  r.status = b.status;
  r.next = b.next;
  r.prev = b.prev;
  // r may still hold another entry's header from its last use.
  r.header_known = false;
  for (int i = 1; i <= kIndexes; ++i) make_index_key(b, i, r.key[i]);
  // The year as the record stores it, cut to its field's length like the keys.
  r.year = text::value(std::string_view(b.field[kYear]).substr(0, field_length(kYear)));
}

ChainRecord* cached_record(Program& app, int n) {
  return known_record(selected_chain_cache(app), n);
}

void cache_record(Program& app, int n, const RecordBuffer& b) {
  if (!is_entry_number(n)) return;
  ChainCache& c = selected_chain_cache(app);
  make_chain_record(b, c.learnt);
  learn(c, n);
}

void cache_keys(Program& app, int n, const ChainRecord& keys, const RecordLinks& links,
                std::string_view header) {
  if (!is_entry_number(n)) return;
  ChainCache& c = selected_chain_cache(app);
  c.learnt = keys;
  // Replaces only the links, status included; those that came with keys are discarded, so this has
  // to follow the assignment above.
  static_cast<RecordLinks&>(c.learnt) = links;
  know_header(c.learnt, header);
  learn(c, n);
}

void cache_header(Program& app, int n, const RecordLinks& b, std::string_view header) {
  ChainCache& c = selected_chain_cache(app);
  ChainRecord* r = known_record(c, n);
  // Without a known record there are no keys to go with the links, so the header is ignored.
  if (r) cache_header(app, *r, n, b, header);
}

void cache_header(Program& app, ChainRecord& known, int n, const RecordLinks& b,
                  std::string_view header) {
  header_changed(app.file.chain_cache, n, known, b);
  known.status = b.status;
  known.next = b.next;
  known.prev = b.prev;
  know_header(known, header);
}

void drop_cached_record(Program& app, int n) {
  ChainCache& c = selected_chain_cache(app);
  if (n < 1 || n >= static_cast<int>(c.records.size()) || !c.records[n]) return;
  // With no new record, even an order held for a pending insert is dropped.
  record_changed(c, n, c.records[n].get(), nullptr);
  c.records[n].reset();
}

void forget_chain_cache(Program& app) {
  app.file.chain_cache.records.clear();
  forget_orders(app.file.chain_cache);
  app.file.chain_cache.file.clear();
}

}  // namespace store
