/*
 * Picks the index a search by fields walks and narrows it to the slots of its criterion: the
 * preference list is gone through once for an index that is on and has a criterion, then again for
 * one that is merely on.
 */
#include "search/walk_start.h"

#include <string>

#include "search/program.h"

namespace search {
namespace {

// The indexes in the order a criterion of theirs is preferred.
constexpr int kPreferred[] = {1, 3, 4, 2, 5, 6};

const std::string& criterion_of(const Criteria& c, int index) {
  // The title criterion has a member of its own; the others lie in text under the field number of
  // their index.
  return index == 1 ? c.title : c.text[store::index_field(index)];
}

// The cast drops the decimals: 1979.0 becomes "1979", where the double itself would print as
// "1979.000000".
std::string year_text(double year) {
  return std::to_string(static_cast<long long>(year));
}

}  // namespace

store::SlotRange index_slots(const Criteria& c, int index) {
  const std::string& criterion = criterion_of(c, index);
  if (criterion.empty()) return store::index_region(index);
  // Year is asked as a range, so its slots run from the low year's to the high year's.
  if (index == 5) return store::slot_range(index, year_text(c.year.low), year_text(c.year.high));
  return store::slot_range(index, criterion);
}

WalkStart fields_walk_start(const Program& app, const Criteria& c) {
  for (int index : kPreferred)
    if (!criterion_of(c, index).empty() && app.file.index_on[index])
      return {index, index_slots(c, index)};
  for (int index : kPreferred)
    if (app.file.index_on[index]) return {index, store::index_region(index)};
  // With every index off, the walk still gets index 1 and its whole region.
  return {1, store::index_region(1)};
}

}  // namespace search
