/*
 * Keeps the matches in the order they were found, with a cursor that counts from 1. Adding an item
 * settles the list layout, notes the entry number, builds the line and moves the cursor. The noted
 * numbers are kept apart from the items, so an entry dropped from a full list still counts as
 * found.
 */
#include "search/found_list.h"

#include <utility>

#include "entries/list_line.h"
#include "store/entry_record.h"

namespace search {

int layout_field(const app::Tables& tables, const State& st) {
  // The settled layout comes first, so a later change of walk order cannot mix layouts in one
  // list.
  if (st.list_field != 0) return st.list_field;
  if (st.kind_tag == "STARMM") return store::kMaleLead;
  if (st.kind_tag == "STARFF") return store::kFemaleLead;
  return tables.order_field[st.walk.order];
}

void take_values(const app::Tables& tables, const State& st, FoundItem& item,
                 const store::RecordBuffer& b) {
  item.line = entries::list_line(tables, layout_field(tables, st), b);
  const int stars = entries::star_count(b.field[store::kStarRating]);
  item.stars = stars == 0 ? ' ' : static_cast<char>('0' + stars);
}

void add_found_item(const app::Tables& tables, State& st, int n, int slot,
                    const store::RecordBuffer& b) {
  if (static_cast<int>(st.found.size()) == kFoundListSize) {
    st.found.erase(st.found.begin(), st.found.begin() + kDroppedWhenFull);
    // 400 items are left, and the one added below becomes number 401.
    st.first_line = kFoundListSize - kDroppedWhenFull + 1;
  }
  st.list_field = layout_field(tables, st);
  // One place more than the highest number, so that an entry number is its own index.
  if (st.found_before.empty()) st.found_before.assign(store::kHighestEntryNumber + 1, false);
  if (n >= 1 && n <= store::kHighestEntryNumber) st.found_before[n] = true;
  FoundItem item;
  item.entry = n;
  item.slot = slot;
  take_values(tables, st, item, b);
  st.found.push_back(std::move(item));
  st.cursor = static_cast<int>(st.found.size());
}

bool found_before(const State& st, int n) {
  return n >= 0 && n < static_cast<int>(st.found_before.size()) && st.found_before[n];
}

FoundItem& item_at_cursor(State& st) {
  // The cursor must be from 1 to the list's size; nothing here checks it.
  return st.found[static_cast<std::size_t>(st.cursor - 1)];
}

bool on_last_item(const State& st) {
  return st.cursor == static_cast<int>(st.found.size());
}

}  // namespace search
