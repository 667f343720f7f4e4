#include "store/chain_order.h"

#include <algorithm>

#include "store/chain_cache.h"
#include "store/entry_record.h"
#include "store/index_chain.h"
#include "store/program.h"

namespace store {
namespace {

constexpr std::size_t kBlockMost = 64;  // a fuller block is split in two

void make_room(ChainCache& c) {
  if (c.orders.empty()) c.orders.resize(kSlots + 1);
  if (c.member.empty()) c.member.resize(kHighestEntryNumber + 1);
}

void drop_order(ChainCache& c, int s) {
  ChainOrder& o = c.orders[s];
  for (const OrderBlock& b : o.blocks)
    for (int k : b.entries)
      if (c.member[k][o.index] == s) c.member[k][o.index] = 0;
  o = ChainOrder{};
}

// Whether a change of a record leaves its place in the chains of index i as it was.
bool same_links(int i, const RecordLinks& a, const RecordLinks& b) {
  return a.status == b.status && a.next[i] == b.next[i] && a.prev[i] == b.prev[i];
}
bool same_place(int i, const ChainRecord& a, const ChainRecord& b) {
  return same_links(i, a, b) && a.key[i] == b.key[i] && a.key[1] == b.key[1] && a.year == b.year;
}

// What index i sorts r by, in brief. Keys whose first sixteen bytes differ compare as those
// bytes do; two with the same first sixteen, the same length and only blanks after them are
// the same key.
OrderKey order_key(int i, const ChainRecord& r) {
  const std::string& key = (i >= 2 && i <= 4) ? r.key[i] : r.key[1];
  auto word = [&](std::size_t from) {
    std::uint64_t v = 0;
    for (std::size_t b = from; b < from + 8; ++b)
      v = v << 8 | (b < key.size() ? static_cast<unsigned char>(key[b]) : 0u);
    return v;
  };
  OrderKey k;
  k.high = word(0);
  k.low = word(8);
  k.year = r.year;
  k.length = static_cast<std::uint32_t>(key.size());
  k.blank_rest = key.size() <= 16 || key.find_first_not_of(' ', 16) == std::string::npos;
  return k;
}

// sorts_after(i, n, k) for entries whose keys in brief are nb and kb; only what the brief
// cannot tell goes to the records.
bool sorts_after_in_brief(int i, const OrderKey& nb, const OrderKey& kb, const ChainRecord& n,
                          const ChainRecord& k) {
  if (nb.high != kb.high) return nb.high > kb.high;
  if (nb.low != kb.low) return nb.low > kb.low;
  if (nb.blank_rest && kb.blank_rest && nb.length == kb.length)
    return i >= 2 && i <= 4 && nb.year > kb.year;
  return sorts_after(i, n, k);
}

bool held(const ChainCache& c, int s) {
  return std::find(c.held.begin(), c.held.end(), s) != c.held.end();
}

// The place at position `at` of block b, with its neighbours.
KnownPlace place_at(const ChainOrder& o, int b, int at) {
  KnownPlace p{b, at, 0, 0};
  const std::vector<int>& entries = o.blocks[b].entries;
  const int size = static_cast<int>(entries.size());
  if (at > 0) {
    p.before = entries[at - 1];
  } else if (b > 0) {
    p.before = o.blocks[b - 1].entries.back();
  }
  if (at < size) {
    p.after = entries[at];
  } else if (b + 1 < static_cast<int>(o.blocks.size())) {
    p.after = o.blocks[b + 1].entries.front();
  }
  return p;
}

// The key in brief of the entry at position `at` of block b.
const OrderKey& key_at(const ChainOrder& o, int b, int at) {
  return o.blocks[b].keys[at];
}

// Whether the place is still one of the order, and the order stays in order with the entry
// there, by the keys the cache learnt when the entry was written (xk in brief).
bool fits_in(const ChainCache& c, const ChainOrder& o, const OrderInsert& x, const OrderKey& xk) {
  if (!o.known || !c.records[x.entry]) return false;
  if (o.blocks.empty()) return x.place.block == 0 && x.place.at == 0;
  const int b = x.place.block, at = x.place.at;
  if (b >= static_cast<int>(o.blocks.size()) || at > static_cast<int>(o.blocks[b].entries.size()))
    return false;
  const KnownPlace now = place_at(o, b, at);
  if (now.before != x.place.before || now.after != x.place.after) return false;
  const ChainRecord& r = *c.records[x.entry];
  const int i = o.index;
  if (now.before != 0) {
    const OrderKey& k = at > 0 ? key_at(o, b, at - 1) : o.blocks[b - 1].keys.back();
    if (sorts_after_in_brief(i, k, xk, *c.records[now.before], r)) return false;
  }
  if (now.after == 0) return true;
  const OrderKey& k = at < static_cast<int>(o.blocks[b].entries.size())
                          ? key_at(o, b, at)
                          : o.blocks[b + 1].keys.front();
  return !sorts_after_in_brief(i, xk, k, r, *c.records[now.after]);
}

void put_in(ChainCache& c, ChainOrder& o, const OrderInsert& x, const OrderKey& xk) {
  if (o.blocks.empty()) o.blocks.emplace_back();
  OrderBlock& b = o.blocks[x.place.block];
  b.entries.insert(b.entries.begin() + x.place.at, x.entry);
  b.keys.insert(b.keys.begin() + x.place.at, xk);
  c.member[x.entry][o.index] = static_cast<std::uint16_t>(x.slot);
  if (b.entries.size() <= kBlockMost) return;
  OrderBlock second;
  const auto half = static_cast<std::ptrdiff_t>(b.entries.size() / 2);
  second.entries.assign(b.entries.begin() + half, b.entries.end());
  second.keys.assign(b.keys.begin() + half, b.keys.end());
  b.entries.resize(static_cast<std::size_t>(half));
  b.keys.resize(static_cast<std::size_t>(half));
  o.blocks.insert(o.blocks.begin() + x.place.block + 1, std::move(second));
}

}  // namespace

const ChainOrder* known_chain(Program& app, int i, int s) {
  ChainCache& c = selected_chain_cache(app);
  if (!c.use_orders || s < 1 || s > kSlots) return nullptr;
  make_room(c);
  ChainOrder& o = c.orders[s];
  const int head = app.file.slots[s];
  if (o.known && o.index == i &&
      (o.blocks.empty() ? head == 0 : o.blocks.front().entries.front() == head))
    return &o;
  drop_order(c, s);

  std::vector<int> chain;
  const ChainRecord* before = nullptr;
  bool sound = true;
  for (int k = head, prev = 0; k != 0;) {
    const ChainRecord* r = cached_record(app, k);
    // A loop meets an entry already marked.
    if (!r || c.member[k][i] != 0 || r->prev[i] != prev ||
        (before && sorts_after(i, *before, *r))) {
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
  for (std::size_t from = 0; from < chain.size(); from += kBlockMost / 2) {
    OrderBlock& b = o.blocks.emplace_back();
    const std::size_t to = std::min(chain.size(), from + kBlockMost / 2);
    b.entries.assign(chain.begin() + static_cast<std::ptrdiff_t>(from),
                     chain.begin() + static_cast<std::ptrdiff_t>(to));
    for (int k : b.entries) b.keys.push_back(order_key(i, *c.records[k]));
  }
  return &o;
}

int known_chain_of(const Program& app, int n, int i) {
  const ChainCache& c = app.file.chain_cache;
  if (n < 1 || n >= static_cast<int>(c.member.size())) return 0;
  return c.member[n][i];
}

KnownPlace known_place(const Program& app, const ChainOrder& order, const ChainRecord& nk) {
  if (order.blocks.empty()) return KnownPlace{};
  const auto& known = app.file.chain_cache.records;
  const int i = order.index;
  const OrderKey n_key = order_key(i, nk);
  auto after = [&](const OrderBlock& b, int at) {
    return sorts_after_in_brief(i, n_key, b.keys[at], nk, *known[b.entries[at]]);
  };
  // The first block whose last entry n does not sort after holds the place; past the last
  // block, the place is the end.
  int low = 0, high = static_cast<int>(order.blocks.size());
  while (low < high) {
    const int mid = low + (high - low) / 2;
    const OrderBlock& b = order.blocks[mid];
    if (after(b, static_cast<int>(b.entries.size()) - 1)) {
      low = mid + 1;
    } else {
      high = mid;
    }
  }
  if (low == static_cast<int>(order.blocks.size()))
    return place_at(order, low - 1, static_cast<int>(order.blocks[low - 1].entries.size()));
  const OrderBlock& b = order.blocks[low];
  int from = 0, to = static_cast<int>(b.entries.size()) - 1;
  while (from < to) {
    const int mid = from + (to - from) / 2;
    if (after(b, mid)) {
      from = mid + 1;
    } else {
      to = mid;
    }
  }
  return place_at(order, low, from);
}

void hold_orders(Program& app, std::span<const OrderInsert> inserts) {
  ChainCache& c = selected_chain_cache(app);
  for (const OrderInsert& x : inserts) c.held.push_back(x.slot);
}

void release_orders(Program& app, std::span<const OrderInsert> inserts, bool linked) {
  ChainCache& c = selected_chain_cache(app);
  c.held.clear();
  for (const OrderInsert& x : inserts) {
    if (c.orders.empty()) return;
    ChainOrder& o = c.orders[x.slot];
    const ChainRecord* r =
        c.records.size() > static_cast<std::size_t>(x.entry) ? c.records[x.entry].get() : nullptr;
    const OrderKey xk = r ? order_key(o.index, *r) : OrderKey{};
    if (!linked || !fits_in(c, o, x, xk)) {
      drop_order(c, x.slot);
      continue;
    }
    put_in(c, o, x, xk);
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
