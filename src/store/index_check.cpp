// The checker's look at the indexes: every chain walked from its slot, each step bounded by the
// entries already passed, so that loops and crossed chains end the walk instead of hanging it.

#include <initializer_list>
#include <string>
#include <vector>

#include "store/chain_order.h"
#include "store/checked_files.h"
#include "store/index_chain.h"
#include "store/index_slots.h"

namespace store {
namespace {

std::string entry(int n) {
  return "entry " + std::to_string(n);
}

// Whether entry a before entry b is the order of a file linked before the accented small
// letters were capitals, whose chains keep the order their keys had then.
bool formerly_in_order(int index, const CheckedRecord& a, const CheckedRecord& b) {
  if (a.former_key.empty() && b.former_key.empty()) return false;
  auto former = [index](const CheckedRecord& r) {
    ChainRecord k = r.keys;
    for (int i : {1, index})
      if (!r.former_key.empty() && !r.former_key[i].empty()) k.key[i] = r.former_key[i];
    return k;
  };
  return !sorts_after(index, former(a), former(b));
}

// One index's walk: which slot's chain reached each entry (0: none).
struct Walk {
  CheckedFiles& f;
  int index;
  std::vector<int> reached_in;

  std::string slot_name(int s) const {
    return "slot " + std::to_string(s) + " of " + index_name(f.tables, index);
  }
  // Where the link to an entry was found: the slot, or the next link of the entry before.
  std::string link_from(int s, int before) const {
    if (before == 0) return slot_name(s);
    return "the next link of " + entry(before) + " in " + index_name(f.tables, index);
  }

  bool half_linked(int n) const { return f.is_record(n) && f.records[n].half_linked; }

  // Recover mends a fault next to an entry linked half-way (it takes that entry out of what
  // names it and links it again); Fix any other.
  Mend mend_near(std::initializer_list<int> entries) const {
    for (int n : entries)
      if (half_linked(n)) return Mend::kRecover;
    return Mend::kFix;
  }

  // Whether entry k may be the next step of the chain of slot s (an entry in use, or one
  // linked half-way, that this chain has not passed yet); tells why not.
  bool usable(int s, int before, int k) {
    if (k < 1) {
      f.add(FaultKind::kLinkOutside, mend_near({before}),
            link_from(s, before) + " holds " + std::to_string(k) + ", which is no entry number");
      return false;
    }
    if (!f.is_record(k)) {
      f.add(FaultKind::kLinkOutside, mend_near({before}),
            link_from(s, before) + " names " + entry(k) + ", past the end of the entry file");
      return false;
    }
    const CheckedRecord& r = f.records[k];
    if ((!r.entry || r.keys.status != 1) && !r.half_linked) {
      f.add(FaultKind::kLinkToUnused, mend_near({before}),
            link_from(s, before) + " names " + entry(k) +
                (r.entry ? ", which is not in use" : ", which is not an entry record"));
      return false;
    }
    if (reached_in[k] == s) {
      f.add(FaultKind::kLoop, mend_near({before, k}),
            "the chain of " + slot_name(s) + " comes back to " + entry(k));
      return false;
    }
    return true;
  }

  // Whether entry k, just checked in the chain of slot s, was not reached by another chain.
  bool first_reach(int s, int k) {
    if (reached_in[k] == 0) return true;
    f.add(FaultKind::kIndexedTwice, mend_near({k}),
          entry(k) + " is reached twice in " + index_name(f.tables, index) + ", from slots " +
              std::to_string(reached_in[k]) + " and " + std::to_string(s));
    return false;
  }

  void take_in_use(int k) {
    if (k <= f.highest || f.in_use[k] || f.records[k].half_linked) return;
    f.in_use[k] = 1;
    f.add(FaultKind::kHighestEntry, Mend::kFix,
          entry(k) + " is linked into the indexes but lies past the highest entry number " +
              std::to_string(f.highest),
          k);
  }

  // The key of entry k against the slot whose chain holds it.
  void check_place(int s, int before, int k) {
    const ChainRecord& keys = f.records[k].keys;
    const bool held = index_holds(index, keys.key[index]);
    const int home = held ? slot_of(index, keys.key[index]) : 0;
    if (home == s || (held && former_slot(index, keys.key[index]) == s)) return;
    const std::string belongs = held ? "whose key belongs in slot " + std::to_string(home)
                                     : "which the index does not hold";
    if (before == 0) {
      f.add(FaultKind::kSlotNamesOther, mend_near({k}),
            slot_name(s) + " names " + entry(k) + ", " + belongs);
    } else {
      f.add(FaultKind::kKeyInWrongSlot, mend_near({before, k}),
            entry(k) + " is in the chain of " + slot_name(s) + ", " + belongs);
    }
  }

  void check_step(int s, int before, int k) {
    const ChainRecord& keys = f.records[k].keys;
    if (keys.prev[index] != before) {
      f.add(FaultKind::kLinksDisagree, mend_near({before, k, keys.prev[index]}),
            "the previous link of " + entry(k) + " in " + index_name(f.tables, index) + " is " +
                std::to_string(keys.prev[index]) + ", but " +
                (before == 0 ? "it heads " + slot_name(s) : entry(before) + " comes before it"));
    }
    check_place(s, before, k);
    if (before != 0 && sorts_after(index, f.records[before].keys, keys) &&
        !formerly_in_order(index, f.records[before], f.records[k])) {
      f.add(FaultKind::kOutOfOrder, mend_near({before, k}),
            "in " + slot_name(s) + ", " + entry(before) + " comes before " + entry(k) +
                " but sorts after it");
    }
  }

  void chain(int s) {
    int before = 0;
    for (int k = f.slot[s]; k != 0 && usable(s, before, k); k = f.records[k].keys.next[index]) {
      check_step(s, before, k);
      if (!first_reach(s, k)) return;
      reached_in[k] = s;
      take_in_use(k);
      before = k;
    }
  }

  // Every entry in use the index holds was reached; one it does not hold has no links for it.
  void check_entries() {
    for (int n = 1; n <= f.record_count(); ++n) {
      if (!f.in_use[n]) continue;
      const ChainRecord& keys = f.records[n].keys;
      if (!index_holds(index, keys.key[index])) {
        if (keys.next[index] != 0 || keys.prev[index] != 0)
          f.add(FaultKind::kStrayLinks, entry(n) + " belongs in no chain of " +
                                            index_name(f.tables, index) +
                                            " but its header links it there");
      } else if (reached_in[n] == 0) {
        f.add(FaultKind::kNotIndexed, entry(n) + " is not in " + index_name(f.tables, index));
      }
    }
  }
};

void check_index_off(CheckedFiles& f, int index) {
  for (int s = index_region(index).first; s <= index_region(index).last; ++s) {
    if (f.slot[s] == 0) continue;
    f.add(FaultKind::kSlotOfIndexOff, "slot " + std::to_string(s) + " of " +
                                          index_name(f.tables, index) + ", which is OFF, names " +
                                          entry(f.slot[s]));
  }
}

}  // namespace

void check_indexes(CheckedFiles& f) {
  std::vector<Walk> walks;
  for (int i = 1; i <= store::kIndexes; ++i) {
    if (!f.index_on[i]) {
      check_index_off(f, i);
      continue;
    }
    Walk w{f, i, std::vector<int>(f.records.size(), 0)};
    for (int s = index_region(i).first; s <= index_region(i).last; ++s) w.chain(s);
    walks.push_back(std::move(w));
  }
  // After all the walks, so that entries past the highest number reached by any index count.
  for (Walk& w : walks) w.check_entries();
}

}  // namespace store
