#include "print_run/search_kinds.h"

#include "print_run/criteria_block.h"
#include "search/by_fields.h"
#include "search/keyword_search.h"
#include "search/program.h"
#include "search/star_search.h"
#include "search/walk.h"
#include "search/walk_start.h"

namespace print_run {
namespace {

constexpr int kMaleLeadOrder = 3, kFemaleLeadOrder = 4;

void fields_block(print::Pages& pages, const search::State& st) {
  fields_criteria_block(pages, st.criteria);
}
void keyword_block(print::Pages& pages, const search::State& st) {
  keyword_criteria_block(pages, st.keywords.lines);
}

// In menu order: by fields, star search (whose name and sex are fields), free-form.
const SearchKind kKinds[] = {
    {search::start_by_fields, fields_block},
    {search::start_star_search, fields_block},
    {search::start_free_form, keyword_block},
};

// A star search walks its lead's index, or every entry when that index is OFF, whatever
// index was chosen.
int run_order(const search::Program& app, int chosen) {
  const std::string& tag = app.search.kind_tag;
  if (tag == "STARM") return kMaleLeadOrder;
  if (tag == "STARF") return kFemaleLeadOrder;
  if (tag == "STARMM" || tag == "STARFF") return 0;
  return chosen;
}

}  // namespace

const SearchKind* search_kind(int item) {
  if (item < 1 || item > static_cast<int>(std::size(kKinds))) return nullptr;
  const SearchKind& kind = kKinds[item - 1];
  return kind.criteria ? &kind : nullptr;
}

void start_print_walk(search::Program& app, int chosen_order) {
  search::State& st = app.search;
  // The kind's start chose the fields its candidate test reads ahead; the walk keeps them.
  const unsigned fields = st.walk.fields;
  const int order = run_order(app, chosen_order);
  if (order == 0) {
    search::start_number_walk(app, 1);
  } else {
    search::start_index_walk(app, order, search::index_slots(st.criteria, order));
  }
  st.walk.fields = fields;
}

}  // namespace print_run
