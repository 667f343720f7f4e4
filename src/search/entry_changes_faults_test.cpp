#include <gtest/gtest.h>

#include "search/entry_changes.h"
#include "search/program.h"
#include "search/search_testing.h"
#include "store/chain_cache.h"
#include "store/fault_sweep_testing.h"
#include "store/test_program.h"

using TestProgram = TestProgramOf<search::Program>;

namespace {

using search_testing::criteria;
using search_testing::Keys;
using search_testing::retyped;
using search_testing::text_line;
using search_testing::operator+;
const std::string& R = keys::kReturn;
const std::string& Esc = keys::kEsc;

// A change made to the entry on view the way the user makes it: a search of every entry, the
// second entry found brought on view (in the Entry view, or opened from the List view), the
// command's keys, and Esc back to the Main menu.
struct SweptChange {
  const char* what;
  search::View view;
  Keys keys;  // from the second entry on view
  // What the change leaves in entry 2 on the disk: the field (0, the status digit) and value.
  int field;
  std::string value;
  std::array<int, 7> index_on = store_testing::kAllIndexesOn;
};

// The field of entry 2 on the disk, or its status digit for field 0.
std::string second_entry(const TestProgram& p, int field) {
  const std::string entries = store_testing::file_bytes(p, "FILMS.V");
  if (field != 0) return store_testing::field_on_disk(entries, 2, field);
  const std::size_t at = store_testing::record_at(2);
  return at < entries.size() ? entries.substr(at, 1) : std::string();
}

// The second film in Title order is entry 2.
void films(TestProgram& p, const std::array<int, 7>& index_on) {
  using F = store_testing::Fields;
  store_testing::create_video_file(p, "FILMS", index_on, "A:");
  p.app.upward.index_menu = [&app = p.app](bool) { return search_testing::index_menu_by_key(app); };
  for (const F& f : {F{"ALIEN", "1979", "SCOTT, RIDLEY", "4", "", "WEAVER, SIGOURNEY"},
                     F{"BLADE RUNNER", "1982", "SCOTT, RIDLEY", "3", "FORD, HARRISON", ""},
                     F{"BRAZIL", "1985", "GILLIAM, TERRY", "3", "PRYCE, JONATHAN", ""},
                     F{"DUNE", "1984", "LYNCH, DAVID", "3", "", "YOUNG, SEAN"}})
    ASSERT_NE(store_testing::add_entry(p.app, f), 0);
  // As after opening the file: the chains are read from the disk.
  store::forget_chain_cache(p.app);
}

// Every open, read, write and close of a search that edits, deletes or toggles the Hot List
// flag of the entry on view fails in turn, and the program is killed before each write: see
// fault_sweep_testing.h for what every run must leave. The search reads the entry again before
// it changes it, so a failure may come before the change as well as in it.
TEST(EntryChangesFaults, EveryCallOfAChangeFromTheEntryViewAndTheListView) {
  const Keys to_second = criteria({});
  const SweptChange swept[] = {
      {"a new title, Entry view", search::View::kEntry,
       Keys{"E", "1", R} + retyped("ZARDOZ") + Keys{R, Esc, Esc}, store::kTitle, "ZARDOZ"},
      {"new minutes only, Entry view", search::View::kEntry,
       Keys{"E"} + text_line("10") + retyped("117") + Keys{R, Esc, Esc}, store::kMinutes, "117"},
      {"a new director with the Director index OFF, Entry view",
       search::View::kEntry,
       Keys{"E", "3", R} + retyped("LANG, FRITZ") + Keys{R, Esc, Esc},
       store::kDirector,
       "LANG, FRITZ",
       {0, 1, 0, 1, 1, 1, 1}},
      {"deleting, Entry view", search::View::kEntry, Keys{"D", "D", Esc}, 0, "0"},
      {"the Hot List flag, Entry view", search::View::kEntry, Keys{"H", Esc}, store::kHotList, "Y"},
      {"a new title, List view", search::View::kList,
       Keys{R, "E", "1", R} + retyped("ZARDOZ") + Keys{R, Esc, Esc}, store::kTitle, "ZARDOZ"},
      {"deleting, List view", search::View::kList, Keys{R, "D", "D", Esc}, 0, "0"},
  };
  for (const SweptChange& c : swept) {
    SCOPED_TRACE(c.what);
    store_testing::SweptOperation<TestProgram> op;
    op.prepare = [&c](TestProgram& p) { films(p, c.index_on); };
    op.operate = [&c, &to_second](TestProgram& p) {
      // The Entry view shows the first entry found, F the next; the List view's cursor goes
      // down to the second line.
      Keys keys = to_second + Keys{c.view == search::View::kEntry ? "F" : keys::kDown} + c.keys;
      store_testing::stage_keys(p, keys);
      p.run(
          [&c](search::Program& app) { search::run_search(app, search::Kind::kByFields, c.view); });
    };
    {
      // The clean run makes the change: the sweep is of the change, not of a search alone.
      TestProgram p;
      op.prepare(p);
      op.operate(p);
      EXPECT_EQ(second_entry(p, c.field), c.value) << p.dump();
    }
    EXPECT_GT(store_testing::sweep_faults(op), 10);
  }
}

}  // namespace
