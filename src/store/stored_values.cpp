/*
 * Tests the values of the list-picked fields and replaces the odd ones; what empty_value gives
 * always passes form_stores.
 */
#include "store/stored_values.h"

namespace store {

bool form_stores(const app::Tables& tables, int field, std::string_view value) {
  // For an all-blank value find_last_not_of gives npos, and npos + 1 wraps to 0, so trimmed is
  // empty.
  const std::string_view trimmed = value.substr(0, value.find_last_not_of(' ') + 1);
  if (field == kHotList) return trimmed == "Y" || trimmed == "N";
  if (field != kCategory && field != kAwards && field != kRated) return true;
  if (trimmed.empty()) return true;
  return trimmed.size() == 1 && !tables.code_name(field, trimmed[0]).empty();
}

std::string_view empty_value(int field) {
  return field == kHotList ? "N" : "";
}

int empty_odd_values(const app::Tables& tables, RecordBuffer& b) {
  int changed = 0;
  for (int f : kPickedFields) {
    if (form_stores(tables, f, b.field[f])) continue;
    b.field[f] = empty_value(f);
    ++changed;
  }
  return changed;
}

}  // namespace store
