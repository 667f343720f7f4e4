#include "search/found_list.h"

#include <utility>

#include "entries/list_line.h"

namespace search {

int layout_field(const app::Tables& tables, const State& st) {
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
    st.first_line = kFoundListSize - kDroppedWhenFull + 1;
  }
  FoundItem item;
  item.entry = n;
  item.slot = slot;
  take_values(tables, st, item, b);
  st.found.push_back(std::move(item));
  st.cursor = static_cast<int>(st.found.size());
}

FoundItem& item_at_cursor(State& st) {
  return st.found[static_cast<std::size_t>(st.cursor - 1)];
}

bool on_last_item(const State& st) {
  return st.cursor == static_cast<int>(st.found.size());
}

}  // namespace search
