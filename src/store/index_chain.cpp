#include "store/index_chain.h"

#include <array>
#include <cstddef>
#include <span>
#include <utility>

#include "platform/keys.h"
#include "platform/status.h"
#include "store/chain_order.h"
#include "store/entry_record.h"
#include "store/file_access.h"
#include "store/file_set.h"
#include "store/index_slots.h"
#include "store/pointer_file.h"
#include "store/program.h"
#include "store/record_layout.h"
#include "text/text.h"

namespace store {
namespace {

// Returned by a chain step that met a damaged chain; becomes status 99 in the error window.
constexpr int kDamagedChain = -1;

// Which indexes a changed field touches: Year and Category chains are ordered by title, the
// name chains break ties by year.
constexpr int kTouched[7][7] = {
    {},
    {0, 1, 0, 0, 0, 1, 1},  // Title
    {0, 0, 1, 1, 1, 1, 0},  // Year
    {0, 0, 1, 0, 0, 0, 0},  // Director
    {0, 0, 0, 0, 0, 0, 1},  // Category
    {0, 0, 0, 1, 0, 0, 0},  // Male Lead
    {0, 0, 0, 0, 1, 0, 0},  // Female Lead
};

// Entry n as linking sees it: from the cache, else by a validating read, which fills the cache.
int fetch(Program& app, int n, ChainRecord*& out) {
  out = cached_record(app, n);
  if (out) return 0;
  RecordBuffer neighbour;
  int st = read_entry(app, n, neighbour, true);
  if (st != 0) return st;
  out = cached_record(app, n);
  return out ? 0 : status::kDamagedRecord;
}

// Runs one index's step of a link or unlink; a damaged chain shows the error window, where
// Return runs the step again.
template <typename Step>
int with_damage_window(Program& app, const Step& step) {
  for (;;) {
    int st = step();
    if (st != kDamagedChain) return st;
    if (error_window(app, status::kDamagedRecord, "read", entry_file_path(app.file)) !=
        keys::kReturn)
      return status::kDamagedRecord;
  }
}

// A list of at most N items held in place: a link knows how many it can need, and allocates
// nothing for them.
template <typename T, std::size_t N>
class FixedList {
 public:
  T& add(const T& item) { return items_.at(count_++) = item; }
  T* begin() { return items_.data(); }
  T* end() { return items_.data() + count_; }
  const T* begin() const { return items_.data(); }
  const T* end() const { return items_.data() + count_; }
  std::span<const T> all() const { return {items_.data(), count_}; }

 private:
  std::array<T, N> items_{};
  std::size_t count_ = 0;
};

// What linking an entry changes besides its own links: its neighbours' headers (each written
// once, with all its links that change) and the slots it comes to head; each index adds at
// most two neighbours, one slot and one place in a known order.
struct LinkPlan {
  FixedList<std::pair<int, RecordLinks>, 2 * kIndexes> neighbours;  // entry number, its header
  FixedList<std::pair<int, int>, kIndexes> slots;                   // slot, the entry it is to name
  FixedList<OrderInsert, kIndexes> orders;  // where the entry goes in known orders

  // The header of neighbour m as it is to be written, first as the chain holds it.
  RecordLinks& neighbour(int m, const ChainRecord& as_known) {
    for (auto& [number, header] : neighbours)
      if (number == m) return header;
    return neighbours.add({m, static_cast<const RecordLinks&>(as_known)}).second;
  }
};

// The place of n in a chain whose order is known: the same place the walk below finds, the
// first entry that n does not sort after, found by halving the order. False when the order is
// not known (or already holds n), for the walk to go by the records.
bool place_in_known_chain(Program& app, int i, int n, RecordBuffer& nb, const ChainRecord& nk,
                          int s, LinkPlan& plan) {
  if (known_chain_of(app, n, i) != 0) return false;
  const ChainOrder* order = known_chain(app, i, s);
  if (!order) return false;
  const auto& known = app.file.chain_cache.records;
  const KnownPlace place = known_place(app, *order, nk);
  const int k = place.after;
  const int p = place.before;
  nb.next[i] = k;
  nb.prev[i] = p;
  if (k != 0) plan.neighbour(k, *known[k]).prev[i] = n;
  if (p != 0) {
    plan.neighbour(p, *known[p]).next[i] = n;
  } else {
    plan.slots.add({s, n});
  }
  plan.orders.add(OrderInsert{s, place, n});
  return true;
}

// Finds the place of n, whose keys are nk, in the chain of slot s of index i: sets n's links for
// i in nb and notes in the plan what changes around it. Reads, never writes.
int place(Program& app, int i, int n, RecordBuffer& nb, const ChainRecord& nk, int s,
          LinkPlan& plan) {
  if (place_in_known_chain(app, i, n, nb, nk, s, plan)) return 0;
  if (app.file.slots[s] == 0) {
    plan.slots.add({s, n});
    nb.next[i] = nb.prev[i] = 0;
    return 0;
  }
  int k = app.file.slots[s];
  for (int steps = 0;; ++steps) {
    if (steps > kHighestEntryNumber || k == n || !is_entry_number(k)) return kDamagedChain;
    ChainRecord* kr = nullptr;
    if (int st = fetch(app, k, kr); st != 0) return st;
    if (sorts_after(i, nk, *kr)) {
      if (kr->next[i] != 0) {
        k = kr->next[i];
        continue;
      }
      plan.neighbour(k, *kr).next[i] = n;
      nb.next[i] = 0;
      nb.prev[i] = k;
      return 0;
    }
    int p = kr->prev[i];
    if (p != 0 && (!is_entry_number(p) || p == n || p == k)) return kDamagedChain;
    ChainRecord* pr = nullptr;
    if (p != 0) {
      if (int st = fetch(app, p, pr); st != 0) return st;
    }
    plan.neighbour(k, *kr).prev[i] = n;
    nb.next[i] = k;
    nb.prev[i] = p;
    if (p == 0) {
      plan.slots.add({s, n});
    } else {
      plan.neighbour(p, *pr).next[i] = n;
    }
    return 0;
  }
}

// Writes a planned link. The entry's own record goes first, so that a chain never names an
// entry whose links do not lead on: whenever the program stops, every chain still reaches all
// it held. Then its neighbours' headers and the pointer file. An entry not yet in use gets its
// status "1" last: until then it is an entry waiting to be linked, which Recover or Fix takes
// in, never one in use that nothing names.
int write_planned_link(Program& app, int n, RecordBuffer& nb, const ChainRecord& nk,
                       const LinkPlan& plan) {
  const bool in_use = nb.status == 1;
  if (int st = write_entry_with_keys(app, n, nb, nk); st != 0) return st;
  for (const auto& [m, header] : plan.neighbours)
    if (int st = write_header(app, m, header); st != 0) return st;
  FixedList<std::pair<int, int>, kIndexes> before;
  for (const auto& [s, first] : plan.slots) {
    before.add({s, app.file.slots[s]});
    app.file.slots[s] = first;
  }
  if (int st = save_counters(app); st != 0) {
    // The slot table in memory stays what the pointer file holds.
    for (const auto& [s, first] : before) app.file.slots[s] = first;
    return st;
  }
  if (in_use) return 0;
  nb.status = 1;
  return write_header(app, n, nb);
}

// Writes the link with the known orders of its chains held, so that its own writes keep them;
// they take the entry in when every write is done, and are dropped when one fails.
int write_link(Program& app, int n, RecordBuffer& nb, const ChainRecord& nk, const LinkPlan& plan) {
  hold_orders(app, plan.orders.all());
  const int st = write_planned_link(app, n, nb, nk, plan);
  release_orders(app, plan.orders.all(), st == 0);
  return st;
}

// Sets one link of neighbour m (its next link when `next`, else its previous one) in index i,
// where that link names e: a neighbour that no longer names e (its own step of a link or unlink
// that a stop cut short was never written, or was undone already) is left as it is.
int set_neighbour_link(Program& app, int i, int m, int e, bool next, int value) {
  if (!is_entry_number(m) || m == e) return kDamagedChain;
  RecordBuffer hb;
  if (ChainRecord* r = cached_record(app, m)) {
    static_cast<RecordLinks&>(hb) = *r;
  } else {
    if (int st = read_header(app, m, hb); st != 0) return st;
    if (!is_entry_record(hb)) return kDamagedChain;
  }
  int& link = (next ? hb.next : hb.prev)[i];
  if (link != e) return 0;
  link = value;
  return write_header(app, m, hb);
}

// The slot that names e as its first entry: the slot of its value, or (when the value no
// longer leads there) whichever slot of the region does.
int* head_slot(Program& app, int i, int e, const std::string& key) {
  int& s = app.file.slots[slot_of(i, key)];
  if (s == e) return &s;
  const SlotRange region = index_region(i);
  for (int x = region.first; x <= region.last; ++x)
    if (app.file.slots[x] == e) return &app.file.slots[x];
  return nullptr;
}

// The slot changes once the neighbours' headers are written, so that a failed step leaves the
// slot as the pointer file has it.
int take_out(Program& app, int i, int e, const RecordBuffer& eb) {
  int n = eb.next[i];
  int p = eb.prev[i];
  if (p != 0) {
    if (int st = set_neighbour_link(app, i, p, e, true, n); st != 0) return st;
  }
  if (n != 0) {
    if (int st = set_neighbour_link(app, i, n, e, false, p); st != 0) return st;
  }
  if (p == 0) {
    if (int* head = head_slot(app, i, e, index_key(eb, i))) *head = n;
  }
  return 0;
}

bool index_in_use(const Program& app, int i) {
  return app.file.index_on[i] && app.file.update[i];
}

}  // namespace

bool index_holds(int index, const std::string& value) {
  if (index == 1) return true;
  if (text::is_blank(value)) return false;
  return value[0] != '\\';
}

bool sorts_after(int index, const ChainRecord& n, const ChainRecord& k) {
  if (index >= 2 && index <= 4) {
    int c = n.key[index].compare(k.key[index]);
    return c > 0 || (c == 0 && n.year > k.year);
  }
  return n.key[1] > k.key[1];
}

std::array<int, 7> change_update_flags(const std::array<std::string, 7>& before,
                                       const std::array<std::string, 7>& after) {
  std::array<int, 7> flags{};
  for (int f = 1; f <= 6; ++f) {
    if (before[f] == after[f]) continue;
    for (int i = 1; i <= 6; ++i) flags[i] |= kTouched[f][i];
  }
  return flags;
}

void set_all_update_flags(Program& app) {
  for (int i = 1; i <= kIndexes; ++i) app.file.update[i] = 1;
}

int link_entry(Program& app, int n, RecordBuffer& nb, bool read_first) {
  if (read_first) {
    if (int st = read_entry(app, n, nb, true); st != 0) return st;
  }
  // Its keys as its record will hold them (index_key pads the fields as they are stored).
  ChainRecord& nk = app.file.chain_cache.linking;
  make_chain_record(nb, nk);
  LinkPlan plan;
  for (int i = 1; i <= kIndexes; ++i) {
    if (!index_in_use(app, i)) continue;
    if (!index_holds(i, nb.field[index_field(i)])) {
      nb.next[i] = nb.prev[i] = 0;
      continue;
    }
    const int s = slot_of(i, nk.key[i]);
    int st = with_damage_window(app, [&] { return place(app, i, n, nb, nk, s, plan); });
    if (st != 0) return st;
  }
  return write_link(app, n, nb, nk, plan);
}

int unlink_entry(Program& app, int e, const RecordBuffer& as_read) {
  const RecordBuffer eb = as_read;  // set aside: every index is left with the same old values
  for (int i = 1; i <= kIndexes; ++i) {
    if (!index_in_use(app, i) || !index_holds(i, eb.field[index_field(i)])) continue;
    int st = with_damage_window(app, [&] { return take_out(app, i, e, eb); });
    if (st != 0) return st;
  }
  return 0;
}

}  // namespace store
