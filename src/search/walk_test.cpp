#include "search/walk.h"

#include <gtest/gtest.h>

#include "search/search_testing.h"

namespace {

using search_testing::Searching;

// Walks on from the start until the end, keeping the entries found.
std::vector<int> walk_to_the_end(Searching& s) {
  std::vector<int> found;
  for (int guard = 0; guard < 100; ++guard) {
    search::WalkEnd end = search::WalkEnd::kEnd;
    s.p.run([&](search::Program& app) { end = search::walk_on(app).end; });
    if (end != search::WalkEnd::kMatch) break;
    found.push_back(s.p.app.search.found.back().entry);
    EXPECT_EQ(s.p.app.current.field[store::kTitle].substr(0, 1), "T");
  }
  return found;
}

// In entry-number order every entry in use is taken, up to the highest entry number.
TEST(Walk, InEntryNumberOrderEveryEntryInUse) {
  Searching s;
  for (const char* t : {"TD", "TC", "TB", "TA", "TE"}) s.add({t, "", "", "", "", ""});
  store_testing::delete_entry(s.p.app, 2);
  store_testing::delete_entry(s.p.app, 5);
  search::start_number_walk(s.p.app, 1);
  EXPECT_EQ(walk_to_the_end(s), (std::vector<int>{1, 3, 4}));
  search::start_number_walk(s.p.app, 3);
  EXPECT_EQ(walk_to_the_end(s), (std::vector<int>{3, 4}));
}

// Walking the whole Title index by slots and chains gives the order the keys compare in.
TEST(Walk, AWholeIndexInTheOrderOfItsKeys) {
  Searching s;
  for (const char* t : {"TZ", "The B", "TA", "T3", "T B", "T-X", "TA"})
    s.add({t, "", "", "", "", ""});
  search::start_index_walk(s.p.app, 1, store::index_region(1));
  // B, then the T keys: "T B", "T-X", "T3", "TA" (the later first), "TZ".
  EXPECT_EQ(walk_to_the_end(s), (std::vector<int>{2, 5, 6, 4, 7, 3, 1}));
}

}  // namespace
