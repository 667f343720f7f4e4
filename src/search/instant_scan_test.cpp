#include "search/instant_scan.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "entries/list_line.h"
#include "entries/mark_entry.h"
#include "search/program.h"
#include "search/search_testing.h"
#include "store/fault_sweep_testing.h"
#include "store/file_access.h"
#include "store/file_check_testing.h"
#include "store/test_program.h"

using TestProgram = TestProgramOf<search::Program>;

namespace fs = std::filesystem;

namespace {

using search_testing::Keys;
using search_testing::operator+;
const std::string& R = keys::kReturn;
const std::string& Esc = keys::kEsc;

constexpr const char* kQuestion = "Do you wish to scan another file on drive B:? (Y/N): ";

// OTHER on drive B (a folder of its own, so that it is the only name the picker offers) with
// `count` films, those in `deleted` deleted; then FILMS in the working folder, selected, with
// two films of its own unless told otherwise.
void make_two_files(TestProgram& p, int count, const std::vector<int>& deleted = {},
                    bool select_films = true) {
  fs::create_directory(p.folder + "/b");
  p.map_drive('B', p.folder + "/b");
  store_testing::create_video_file(p, "OTHER", store_testing::kAllIndexesOn, "B:");
  for (int n = 1; n <= count; ++n)
    store_testing::add_entry(p.app, {"OTHER FILM " + std::to_string(n), "1950", "", "", "", ""});
  for (int n : deleted) store_testing::delete_entry(p.app, n);
  store::close_set(p.app);
  p.app.file = store::VideoFile{};
  if (!select_films) return;
  store_testing::create_video_file(p, "FILMS");
  store_testing::add_entry(p.app, {"ZULU", "1964", "ENDFIELD", "", "CAINE", ""});
  store_testing::add_entry(p.app, {"ALIEN", "1979", "SCOTT", "", "", "WEAVER"});
  store_testing::fill_entry(p.app, {"IN THE BUFFER", "", "", "", "", ""});
}

// Drive B, no subdirectory, the one name on it, then the keys.
const Keys kPickOther = {"B", R, R};

HeadlessRun scan(TestProgram& p, const Keys& after_pick) {
  return p.run([](search::Program& app) { search::instant_scan(app); }, kPickOther + after_pick);
}

struct TwoFiles {
  explicit TwoFiles(int count, const std::vector<int>& deleted = {}, bool select_films = true) {
    make_two_files(p, count, deleted, select_films);
  }
  std::string drive_b() const { return p.folder + "/b"; }
  HeadlessRun scan(const Keys& after_pick) { return ::scan(p, after_pick); }

  // The list line of OTHER's film n as the scan shows it from column 1.
  std::string shown_line(int n) const {
    store::RecordBuffer b;
    b.field[store::kTitle] = "OTHER FILM " + std::to_string(n);
    b.field[store::kYear] = "1950";
    b.field[store::kHotList] = "N";
    return "  " + entries::list_line(p.app.tables, store::kTitle, b) + "  ";
  }

  TestProgram p;
};

// What the selected file holds in memory: its names, counters, slots, free-entry list, chain
// cache and the record buffer, as one text.
std::string selected_state(const search::Program& app) {
  const store::VideoFile& f = app.file;
  std::ostringstream out;
  out << f.prefix << '|' << f.entry_file_name << '|' << f.title << '|' << f.entry_count << '|'
      << f.highest_entry << '|';
  for (int v : f.index_on) out << v << ',';
  for (int v : f.slots) out << v << ',';
  for (int v : f.free_list) out << v << ',';
  out << '|' << f.chain_cache.file << '|';
  for (const auto& r : f.chain_cache.records) {
    if (!r) continue;
    out << r->status;
    for (int i = 1; i <= store::kIndexes; ++i) out << ',' << r->next[i] << ',' << r->prev[i];
    for (const std::string& k : r->key) out << ',' << k;
    out << ';';
  }
  for (const std::string& field : app.current.field) out << '|' << field;
  return out.str();
}

TEST(InstantScan, ScansAnotherFileAndLeavesTheSelectedOneAsItWas) {
  TwoFiles t(3, {2});
  // The scan reads the entry file alone: without the other files of OTHER it still works.
  fs::remove(t.drive_b() + "/OTHER.VPO");
  fs::remove(t.drive_b() + "/OTHER.VAV");
  const std::string before = selected_state(t.p.app);
  const std::string other = store_testing::file_bytes(t.p, "b/OTHER.V");

  HeadlessRun run = t.scan({R, "N"});
  EXPECT_FALSE(run.script_ended) << t.p.dump();
  EXPECT_TRUE(
      run.showed(25, "Press <Return> to start, <Ctrl> <Num Lock> to pause, <Esc> to cancel: ", 1));
  EXPECT_EQ(t.p.row(1),
            "  " + entries::column_heading_line(store::kTitle) +
                std::string(78 - entries::column_heading_line(store::kTitle).size(), ' '));
  EXPECT_EQ(t.p.row(2), t.shown_line(1)) << t.p.dump();
  EXPECT_EQ(t.p.row(3), t.shown_line(3));
  EXPECT_EQ(t.p.row(4), std::string(80, ' '));
  EXPECT_EQ(t.p.text(25, 1, 54), std::string(kQuestion) + "N");

  EXPECT_EQ(selected_state(t.p.app), before);
  EXPECT_GT(t.p.app.file.entry_handle, 4);  // its files open again
  EXPECT_GT(t.p.app.file.pointer_handle, 4);
  EXPECT_GT(t.p.app.file.available_handle, 4);
  EXPECT_EQ(store_testing::file_bytes(t.p, "b/OTHER.V"), other);
  store_testing::expect_sound(t.p);
}

// A long file scrolls up rows 2 to 23 under the heading; Esc stops the scan at any entry.
TEST(InstantScan, LongFilesScrollUnderTheHeading) {
  TwoFiles t(30);
  t.scan({R, "N"});
  EXPECT_EQ(t.p.text(1, 3, 7), "TITLE");
  for (int row = 2; row <= 23; ++row) EXPECT_EQ(t.p.row(row), t.shown_line(row + 7)) << row;
  EXPECT_EQ(t.p.row(24), std::string(80, ' '));

  TwoFiles u(30);
  bool typed = false;
  u.p.terminal.on_show = [&](const platform::FakeTerminal& shown) {
    if (typed || screen_testing::text(shown.last.frame(), 6, 3, 14) != "OTHER FILM 5") return;
    u.p.keyboard.type_ahead(Esc);
    typed = true;
  };
  u.scan({R, "N"});
  EXPECT_EQ(u.p.row(6), u.shown_line(5)) << u.p.dump();
  EXPECT_EQ(u.p.row(7), std::string(80, ' '));
  EXPECT_TRUE(u.p.app.file.selected());
}

// Nothing is scanned after Esc at the start, in a file of deleted entries only, or in one that
// cannot be opened; each time the question about another file comes, and Y picks again.
TEST(InstantScan, NothingToShow) {
  struct Case {
    const char* what;
    int films;
    std::vector<int> deleted;
    bool entry_file_missing;
    Keys keys;
  };
  const Case cases[] = {
      {"Esc at the start", 3, {}, false, {Esc, "Y", Esc}},
      {"all deleted", 2, {1, 2}, false, {R, "Y", Esc}},
      {"no entry file", 1, {}, true, {Esc, "Y", Esc}},
  };
  for (const Case& c : cases) {
    TwoFiles t(c.films, c.deleted);
    if (c.entry_file_missing) fs::remove(t.drive_b() + "/OTHER.V");
    const std::string before = selected_state(t.p.app);
    HeadlessRun run = t.scan(c.keys);
    EXPECT_FALSE(run.script_ended) << c.what << t.p.dump();
    EXPECT_TRUE(run.showed(25, kQuestion, 1)) << c.what;
    EXPECT_EQ(c.entry_file_missing, run.showed(1, "Error 258.  Unable to open B:OTHER.V.", 1))
        << c.what;
    for (const auto& f : run.frames)
      for (int row = 2; row <= 23; ++row)
        EXPECT_NE(screen_testing::text(f.frame(), row, 3, 12), "OTHER FILM") << c.what;
    // Y offered the file list again, which Esc left.
    EXPECT_EQ(
        t.p.text(2, 1, 80).find("Select a video file -- <Esc> to cancel") != std::string::npos,
        true)
        << c.what << t.p.dump();
    EXPECT_EQ(selected_state(t.p.app), before) << c.what;
    EXPECT_GT(t.p.app.file.entry_handle, 4) << c.what;
  }
}

// A read that fails shows the error window: Return reads again and the scan goes on under its
// heading on a fresh screen, Esc ends it.
TEST(InstantScan, ReadErrors) {
  for (const std::string& answer : {R, Esc}) {
    TwoFiles t(3);
    t.p.faults.fail(platform::FaultyFiles::kRead, 2, 12);
    HeadlessRun run = t.scan({R, answer, "N"});
    EXPECT_FALSE(run.script_ended) << t.p.dump();
    EXPECT_TRUE(run.showed(1, "Error 12.  Unable to read B:OTHER.V.", 1));
    EXPECT_TRUE(run.showed(25, kQuestion, 1));
    if (answer == R) {
      EXPECT_EQ(t.p.text(1, 3, 7), "TITLE");
      EXPECT_EQ(t.p.row(2), t.shown_line(2)) << t.p.dump();
      EXPECT_EQ(t.p.row(3), t.shown_line(3));
    } else {
      EXPECT_FALSE(run.showed(2, "OTHER FILM 2", 3));
    }
    EXPECT_TRUE(t.p.app.file.selected());
  }
}

// Without a file selected before, none is selected after; a selected file that cannot be opened
// again after the scan is given up when the user cancels, kept when a retry opens it.
TEST(InstantScan, TheSelectionAfterwards) {
  TwoFiles none(1, {}, false);
  none.scan({R, "N"});
  EXPECT_FALSE(none.p.app.file.selected());
  EXPECT_LE(none.p.app.file.entry_handle, 4);
  EXPECT_EQ(none.p.row(2), none.shown_line(1));

  for (const std::string& answer : {R, Esc}) {
    TwoFiles t(1);
    t.p.app.entries.marks = {1};
    t.p.app.entries.number_of_marks = 1;
    // The marks go with a file given up, as the shell has it.
    t.p.app.upward.file_given_up = [&app = t.p.app] { entries::clear_marks(app); };
    // The disk with FILMS is gone while the question is asked.
    bool failed = false;
    t.p.terminal.on_show = [&](const platform::FakeTerminal& shown) {
      if (failed || screen_testing::text(shown.last.frame(), 25, 1, 10) != "Do you wis") return;
      t.p.faults.fail(platform::FaultyFiles::kOpen, 1, 2);
      failed = true;
    };
    HeadlessRun run = t.scan({R, "N", answer});
    EXPECT_FALSE(run.script_ended) << answer;
    EXPECT_TRUE(run.showed(1, "Error 2.  Unable to open FILMS.V.", 1)) << answer;
    const bool kept = answer == R;
    EXPECT_EQ(t.p.app.file.selected(), kept) << answer;
    EXPECT_EQ(t.p.app.entries.number_of_marks, kept ? 1 : 0) << answer;
    for (int handle :
         {t.p.app.file.entry_handle, t.p.app.file.pointer_handle, t.p.app.file.available_handle})
      EXPECT_EQ(handle > 4, kept) << answer;
  }
}

// Every open, read and close of a scan failing in turn: the selected file comes out of it
// either selected with its files open, or given up with them closed.
TEST(InstantScan, EveryFileCallFailingInTurn) {
  store_testing::SweptOperation<TestProgram> op;
  op.prepare = [](TestProgram& p) { make_two_files(p, 3, {2}); };
  op.operate = [](TestProgram& p) { scan(p, {R, "N"}); };
  op.also = [](TestProgram& p, const store_testing::SweepRun&) {
    const store::VideoFile& f = p.app.file;
    for (int handle : {f.entry_handle, f.pointer_handle, f.available_handle})
      EXPECT_EQ(handle > 4, f.selected());
  };
  EXPECT_GT(store_testing::sweep_faults(op), 10);
}

}  // namespace
