#include "store/index_chain.h"

#include <array>

#include "platform/keys.h"
#include "platform/status.h"
#include "store/entry_record.h"
#include "store/file_access.h"
#include "store/file_set.h"
#include "store/index_slots.h"
#include "store/program.h"
#include "store/records.h"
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

// The place of n in a chain whose order is known: the same place the walk below finds, the
// first entry that n does not sort after, found by halving the order. False when the order is
// not known (or already holds n), for the walk to go by the records.
bool place_in_known_chain(Program& app, int i, int n, RecordBuffer& nb, int s, LinkPlan& plan) {
  OrderedPlace known;
  if (!known_place_of(app, i, s, n, *plan.keys, known)) return false;
  nb.next[i] = known.place.after;
  nb.prev[i] = known.place.before;
  if (known.after) plan.neighbour(known.place.after, *known.after).prev[i] = n;
  if (known.before) {
    plan.neighbour(known.place.before, *known.before).next[i] = n;
  } else {
    plan.slots.add({s, n});
  }
  plan.orders.add(OrderInsert{s, known.place, n});
  return true;
}

// Finds the place of n, whose keys the plan holds, in the chain of slot s of index i: sets n's
// links for i in nb and notes in the plan what changes around it. Reads, never writes.
int place(Program& app, int i, int n, RecordBuffer& nb, int s, LinkPlan& plan) {
  if (place_in_known_chain(app, i, n, nb, s, plan)) return 0;
  if (app.file.slots[s] == 0) {
    plan.slots.add({s, n});
    nb.next[i] = nb.prev[i] = 0;
    return 0;
  }
  int k = app.file.slots[s];
  for (int steps = 0;; ++steps) {
    if (steps > kHighestEntryNumber || k == n || !is_entry_number(k)) return kDamagedChain;
    const ChainRecord* kr = nullptr;
    if (int st = linked_record(app, k, kr); st != 0) return st;
    if (sorts_after(i, *plan.keys, *kr)) {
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
    const ChainRecord* pr = nullptr;
    if (p != 0) {
      if (int st = linked_record(app, p, pr); st != 0) return st;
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

// Sets one link of neighbour m (its next link when `next`, else its previous one) in index i,
// where that link names e: a neighbour that no longer names e (its own step of a link or unlink
// that a stop cut short was never written, or was undone already) is left as it is.
int set_neighbour_link(Program& app, int i, int m, int e, bool next, int value) {
  if (!is_entry_number(m) || m == e) return kDamagedChain;
  RecordLinks hb;
  bool entry = true;
  if (int st = linked_header(app, m, hb, entry); st != 0) return st;
  if (!entry) return kDamagedChain;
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

// A link is planned, then written. The plan: the entry's keys, then for each index in use its
// place in the chain of its slot (place: from the chain's known order, else by walking the
// records), with what changes around it. The record layer writes the plan (write_link).
int link_entry(Program& app, int n, RecordBuffer& nb, bool read_first) {
  if (read_first) {
    if (int st = read_entry(app, n, nb, true); st != 0) return st;
  }
  LinkPlan plan;
  plan.keys = &link_keys(app, n, nb, read_first);
  for (int i = 1; i <= kIndexes; ++i) {
    if (!index_in_use(app, i)) continue;
    if (!index_holds(i, nb.field[index_field(i)])) {
      nb.next[i] = nb.prev[i] = 0;
      continue;
    }
    const int s = slot_of(i, plan.keys->key[i]);
    int st = with_damage_window(app, [&] { return place(app, i, n, nb, s, plan); });
    if (st != 0) return st;
  }
  return write_link(app, n, nb, plan);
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
