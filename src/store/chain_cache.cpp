#include "store/chain_cache.h"

#include <utility>

#include "store/chain_order.h"
#include "store/entry_record.h"
#include "store/index_slots.h"
#include "store/record_layout.h"
#include "text/text.h"

namespace store {
namespace {

// The header characters that encode r's links, or none.
void know_header(ChainRecord& r, std::string_view header) {
  r.header_known = header.size() == r.header.size();
  if (r.header_known) header.copy(r.header.data(), r.header.size());
}

}  // namespace

ChainRecord chain_record(const RecordBuffer& b) {
  ChainRecord r;
  make_chain_record(b, r);
  return r;
}

void make_chain_record(const RecordBuffer& b, ChainRecord& r) {
  r.status = b.status;
  r.next = b.next;
  r.prev = b.prev;
  r.header_known = false;
  for (int i = 1; i <= kIndexes; ++i) make_index_key(b, i, r.key[i]);
  // The year as the record stores it, cut to its field's length like the keys.
  r.year = text::value(std::string_view(b.field[kYear]).substr(0, field_length(kYear)));
}

ChainRecord* known_record(ChainCache& c, int n) {
  if (n < 1 || n >= static_cast<int>(c.records.size())) return nullptr;
  return c.records[n].get();
}

const ChainRecord* known_record(const ChainCache& c, int n) {
  if (n < 1 || n >= static_cast<int>(c.records.size())) return nullptr;
  return c.records[n].get();
}

void learn_record(ChainCache& c, int n, const ChainRecord& r) {
  if (!is_entry_number(n)) return;
  if (n >= static_cast<int>(c.records.size())) c.records.resize(n + 1);
  std::unique_ptr<ChainRecord>& known = c.records[n];
  record_changed(c, n, known.get(), &r);
  if (known) {
    // Copied into the memory the record has, so that r keeps its own for the next one.
    *known = r;
  } else {
    known = std::make_unique<ChainRecord>(r);
  }
}

void learn_record(ChainCache& c, int n, const ChainRecord& keys, const RecordLinks& links,
                  std::string_view header) {
  // The keys of the known record itself: only its links change.
  if (ChainRecord* known = known_record(c, n); known == &keys) {
    learn_links(c, n, *known, links, header);
    return;
  }
  c.learnt = keys;
  static_cast<RecordLinks&>(c.learnt) = links;
  know_header(c.learnt, header);
  learn_record(c, n, c.learnt);
}

void learn_links(ChainCache& c, int n, ChainRecord& known, const RecordLinks& links,
                 std::string_view header) {
  header_changed(c, n, known, links);
  static_cast<RecordLinks&>(known) = links;
  know_header(known, header);
}

void forget_record(ChainCache& c, int n) {
  ChainRecord* known = known_record(c, n);
  if (!known) return;
  record_changed(c, n, known, nullptr);
  c.records[n].reset();
}

void forget_records(ChainCache& c, std::string file) {
  c.length = -1;
  c.records.clear();
  forget_orders(c);
  c.file = std::move(file);
}

}  // namespace store
