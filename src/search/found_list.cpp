#include "search/found_list.h"

#include "entries/list_line.h"

namespace search {

int layout_field(const app::Tables& tables, const State& st) {
  if (st.kind_tag == "STARMM") return store::kMaleLead;
  if (st.kind_tag == "STARFF") return store::kFemaleLead;
  return tables.order_field[st.walk.order];
}

void add_found_item(const app::Tables& tables, State& st, int n, int slot,
                    const store::RecordBuffer& b) {
  if (static_cast<int>(st.found.size()) == kFoundListSize) {
    st.found.erase(st.found.begin(), st.found.begin() + kDroppedWhenFull);
    st.first_line = kFoundListSize - kDroppedWhenFull + 1;
  }
  const std::string& stars = b.field[store::kStarRating];
  st.found.push_back(FoundItem{n, slot, stars.empty() ? ' ' : stars[0],
                               entries::list_line(tables, layout_field(tables, st), b)});
  st.cursor = static_cast<int>(st.found.size());
}

FoundItem& item_at_cursor(State& st) {
  return st.found[static_cast<std::size_t>(st.cursor - 1)];
}

bool on_last_item(const State& st) {
  return st.cursor == static_cast<int>(st.found.size());
}

}  // namespace search
