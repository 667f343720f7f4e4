#include "store/chain_order.h"

#include <algorithm>

#include "app/app.h"
#include "store/chain_cache.h"
#include "store/entry_record.h"
#include "store/index_chain.h"

namespace store {
namespace {

void make_room(ChainCache& c) {
  if (c.orders.empty()) c.orders.resize(kSlots + 1);
  if (c.member.empty()) c.member.resize(kHighestEntryNumber + 1);
}

void drop_order(ChainCache& c, int s) {
  ChainOrder& o = c.orders[s];
  for (int k : o.entries)
    if (c.member[k][o.index] == s) c.member[k][o.index] = 0;
  o = ChainOrder{};
}

// Whether a change of a record leaves its place in the chains of index i as it was.
bool same_links(int i, const RecordLinks& a, const RecordLinks& b) {
  return a.status == b.status && a.next[i] == b.next[i] && a.prev[i] == b.prev[i];
}
bool same_place(int i, const ChainRecord& a, const ChainRecord& b) {
  return a.status == b.status && a.next[i] == b.next[i] && a.prev[i] == b.prev[i] &&
         a.key[i] == b.key[i] && a.key[1] == b.key[1] && a.year == b.year;
}

// The first eight bytes of the key that index i sorts r by, the first of them highest, with
// zeros past a short key: leads that differ order two keys as the keys themselves do, so that
// a search mostly decides without going to the records.
std::uint64_t lead(int i, const ChainRecord& r) {
  const std::string& key = (i >= 2 && i <= 4) ? r.key[i] : r.key[1];
  std::uint64_t v = 0;
  for (std::size_t b = 0; b < 8; ++b)
    v = v << 8 | (b < key.size() ? static_cast<unsigned char>(key[b]) : 0u);
  return v;
}

bool held(const ChainCache& c, int s) {
  return std::find(c.held.begin(), c.held.end(), s) != c.held.end();
}

// Whether the order stays in order with the entry at its place, by the keys the cache learnt
// when the entry was written.
bool fits_in(const ChainCache& c, const ChainOrder& o, const OrderInsert& x) {
  const int size = static_cast<int>(o.entries.size());
  if (!o.known || x.at < 0 || x.at > size || !c.records[x.entry]) return false;
  const ChainRecord& r = *c.records[x.entry];
  if (x.at > 0 && sorts_after(o.index, *c.records[o.entries[x.at - 1]], r)) return false;
  return x.at == size || !sorts_after(o.index, r, *c.records[o.entries[x.at]]);
}

}  // namespace

const ChainOrder* known_chain(App& app, int i, int s) {
  ChainCache& c = selected_chain_cache(app);
  if (!c.use_orders || s < 1 || s > kSlots) return nullptr;
  make_room(c);
  ChainOrder& o = c.orders[s];
  const int head = app.file.slots[s];
  if (o.known && o.index == i && (o.entries.empty() ? head == 0 : o.entries.front() == head))
    return &o;
  drop_order(c, s);

  std::vector<int> chain;
  const ChainRecord* before = nullptr;
  bool sound = true;
  for (int k = head, prev = 0; k != 0;) {
    const ChainRecord* r = cached_record(app, k);
    // A loop meets an entry already marked.
    if (!r || c.member[k][i] != 0 || r->prev[i] != prev || (before && sorts_after(i, *before, *r))) {
      sound = false;
      break;
    }
    c.member[k][i] = static_cast<std::uint16_t>(s);
    chain.push_back(k);
    prev = k;
    before = r;
    k = r->next[i];
  }
  if (!sound) {
    for (int k : chain) c.member[k][i] = 0;
    return nullptr;
  }
  o.known = true;
  o.index = i;
  o.entries = std::move(chain);
  o.leads.reserve(o.entries.size());
  for (int k : o.entries) o.leads.push_back(lead(i, *c.records[k]));
  return &o;
}

int known_place(const App& app, const ChainOrder& order, const ChainRecord& nk) {
  const auto& known = app.file.chain_cache.records;
  const int i = order.index;
  const std::uint64_t n_lead = lead(i, nk);
  int low = 0, high = static_cast<int>(order.entries.size());
  while (low < high) {
    const int mid = low + (high - low) / 2;
    const std::uint64_t k_lead = order.leads[mid];
    const bool after = n_lead != k_lead ? n_lead > k_lead
                                        : sorts_after(i, nk, *known[order.entries[mid]]);
    if (after) {
      low = mid + 1;
    } else {
      high = mid;
    }
  }
  return low;
}

int known_chain_of(const App& app, int n, int i) {
  const ChainCache& c = app.file.chain_cache;
  if (n < 1 || n >= static_cast<int>(c.member.size())) return 0;
  return c.member[n][i];
}

void hold_orders(App& app, const std::vector<OrderInsert>& inserts) {
  ChainCache& c = selected_chain_cache(app);
  for (const OrderInsert& x : inserts) c.held.push_back(x.slot);
}

void release_orders(App& app, const std::vector<OrderInsert>& inserts, bool linked) {
  ChainCache& c = selected_chain_cache(app);
  c.held.clear();
  for (const OrderInsert& x : inserts) {
    if (c.orders.empty()) return;
    ChainOrder& o = c.orders[x.slot];
    if (!linked || !fits_in(c, o, x)) {
      drop_order(c, x.slot);
      continue;
    }
    o.entries.insert(o.entries.begin() + x.at, x.entry);
    o.leads.insert(o.leads.begin() + x.at, lead(o.index, *c.records[x.entry]));
    c.member[x.entry][o.index] = static_cast<std::uint16_t>(x.slot);
  }
}

void record_changed(ChainCache& c, int n, const ChainRecord* before, const ChainRecord* after) {
  if (n < 1 || n >= static_cast<int>(c.member.size())) return;
  for (int i = 1; i <= kIndexes; ++i) {
    const int s = c.member[n][i];
    if (s == 0) continue;
    if (before && after && same_place(i, *before, *after)) continue;
    if (after && held(c, s)) continue;
    drop_order(c, s);
  }
}

void header_changed(ChainCache& c, int n, const ChainRecord& before, const RecordLinks& after) {
  if (n < 1 || n >= static_cast<int>(c.member.size())) return;
  for (int i = 1; i <= kIndexes; ++i) {
    const int s = c.member[n][i];
    if (s != 0 && !same_links(i, before, after) && !held(c, s)) drop_order(c, s);
  }
}

void forget_orders(ChainCache& c) {
  c.orders.clear();
  c.member.clear();
  c.held.clear();
}

}  // namespace store
