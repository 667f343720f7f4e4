#include "maint/text_import.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "maint/maint_testing.h"
#include "maint/text_export.h"
#include "platform/keys.h"
#include "screen/progress_pace.h"
#include "search/program.h"
#include "store/fault_sweep_testing.h"
#include "store/file_check_testing.h"
#include "store/record_layout.h"
#include "store/store_testing.h"
#include "store/test_program.h"
#include "text/text.h"

using TestProgram = TestProgramOf<search::Program>;

namespace {

using maint::TextFormat;
using maint_testing::films;
using maint_testing::titles_in_use;
using store_testing::file_bytes;

using Titles = std::vector<std::string>;

// The 23 lines of a standard entry: the title, then field f as "Vf" (as much of it as the field
// holds) followed by blanks.
std::vector<std::string> entry_lines(const std::string& title) {
  std::vector<std::string> lines = {title};
  for (int f = 2; f <= 23; ++f)
    lines.push_back(("V" + std::to_string(f)).substr(0, store::field_length(f)) + "  ");
  lines[1] = "1950";
  // Codes of the value lists of Category, Awards and Rated.
  lines[3] = "3";
  lines[6] = "1";
  lines[7] = "2";
  lines[22] = "Y";
  return lines;
}

std::string text_of(const std::vector<std::vector<std::string>>& entries,
                    const std::string& end = "\r\n") {
  std::string text;
  for (const auto& lines : entries)
    for (const std::string& l : lines) text += l + end;
  return text;
}

// Import from drive A (the working folder): its first text file.
HeadlessRun import(TestProgram& p, TextFormat format, std::vector<std::string> after = {"X"}) {
  std::vector<std::string> keys = {"Y", "A", keys::kReturn, keys::kReturn};
  keys.insert(keys.end(), after.begin(), after.end());
  p.terminal.keep_frames = true;
  return p.run([format](search::Program& app) { maint::import_text_file(app, format); }, keys);
}

TEST(Import, RoundTripGivesBackEveryValueInOrder) {
  TestProgram p;
  films(p, {});
  const std::vector<std::vector<std::string>> in = {
      entry_lines("CASABLANCA  "), entry_lines("ZELIG"), entry_lines("ANNIE HALL")};
  store_testing::put_file(p, "IN.TXT", text_of(in));
  // A clock a quarter of a second on at every look draws every progress line.
  p.clock.step_ms = screen::kProgressEveryMs;
  HeadlessRun run = import(p, TextFormat::kStandard);
  EXPECT_FALSE(run.script_ended) << p.dump();
  EXPECT_TRUE(run.showed(10, "Transferring entry # 2 -- ZELIG", 3));
  // The file list gave way to the import's own screen.
  for (const platform::ShownFrame& f : run.frames) {
    if (screen_testing::text(f.frame(), 10, 3, 22) != "Transferring entry #") continue;
    EXPECT_EQ(text::trim_right(screen_testing::text(f.frame(), 2, 1, 80)), "");
    EXPECT_EQ(text::trim_right(screen_testing::text(f.frame(), 24, 1, 80)), "");
  }
  EXPECT_EQ(p.text(1, 1, 39), " 3 entries were imported from A:IN.TXT.");
  EXPECT_EQ(titles_in_use(p), (Titles{"CASABLANCA", "ZELIG", "ANNIE HALL"}));
  store_testing::expect_sound(p);

  // Exported to OUT.TXT beside the video file (the reminder answered with Return).
  std::vector<std::string> keys = {"Y", "A", keys::kReturn};
  for (char c : std::string("OUT")) keys.emplace_back(1, c);
  keys.insert(keys.end(), {keys::kReturn, keys::kReturn});
  EXPECT_FALSE(p.run(maint::export_text_file, keys).script_ended) << p.dump();
  std::string expected;
  for (const auto& lines : in) {
    for (std::size_t k = 0; k < lines.size(); ++k)
      expected += (k ? ",\"" : "\"") + text::trim_right(lines[k]) + "\"";
    expected += "\r\n";
  }
  EXPECT_EQ(file_bytes(p, "OUT.TXT"), expected);
}

// What the entry form would have refused is stored as it would have stored it, and told: a
// double quote as an apostrophe, a code outside its list and a Hot List other than Y or N as
// nothing chosen (an entry that the text ends in the middle of has no Hot List letter).
TEST(Import, StoresWhatTheFormWouldHaveStoredAndSaysHowMuchItChanged) {
  TestProgram p;
  films(p, {});
  std::vector<std::string> odd = entry_lines("THE \"BIG\" SLEEP");
  odd[3] = "Q";             // no category of the list
  odd[13] = "SAID \"NO\"";  // the first description line
  odd[22] = "x";
  store_testing::put_file(p, "IN.TXT", text_of({odd, {"ZELIG"}}));
  import(p, TextFormat::kStandard);
  EXPECT_EQ(p.text(1, 1, 39), " 2 entries were imported from A:IN.TXT.");
  EXPECT_EQ(text::trim_right(p.row(2)),
            " 4 double quotes were stored as apostrophes, as the entry form stores them.");
  EXPECT_EQ(text::trim_right(p.row(3)), " 3 values the entry form never stores were left empty.");
  const std::string entries = file_bytes(p, "FILMS.V");
  EXPECT_EQ(store_testing::field_on_disk(entries, 1, store::kTitle), "THE 'BIG' SLEEP");
  EXPECT_EQ(store_testing::field_on_disk(entries, 1, store::kFirstDescription), "SAID 'NO'");
  EXPECT_EQ(store_testing::field_on_disk(entries, 1, store::kCategory), "");
  EXPECT_EQ(store_testing::field_on_disk(entries, 1, store::kHotList), "N");
  EXPECT_EQ(store_testing::field_on_disk(entries, 2, store::kHotList), "N");
  store_testing::expect_sound(p);
}

TEST(Import, LinuxLineEndsAndAnEndOfTextByteImportLikeDosOnes) {
  for (const std::string end : {"\r\n", "\n"}) {
    TestProgram p;
    films(p, {});
    store_testing::put_file(
        p, "IN.TXT",
        text_of({entry_lines("ALIEN"), entry_lines("BRAZIL")}, end) + end + end + "\x1a");
    import(p, TextFormat::kStandard);
    EXPECT_EQ(titles_in_use(p), (Titles{"ALIEN", "BRAZIL"}));
    EXPECT_EQ(p.text(1, 1, 39), " 2 entries were imported from A:IN.TXT.");
    store_testing::expect_sound(p);
  }
}

TEST(Import, BackslashTextGivesTitlesAndDescriptions) {
  TestProgram p;
  films(p, {});
  store_testing::put_file(p, "IN.TXT", "\\\nTITLE A\nLINE ONE\n\\\nTITLE B\n");
  import(p, TextFormat::kBackslash);
  EXPECT_EQ(titles_in_use(p), (Titles{"TITLE A", "TITLE B"}));
  EXPECT_EQ(store_testing::field_on_disk(file_bytes(p, "FILMS.V"), 1, store::kFirstDescription),
            "LINE ONE");
  store_testing::expect_sound(p);
}

// An import never writes over an entry: a file with entries, or with entries waiting to be
// recovered, is refused and left as it was.
TEST(Import, RefusesAFileThatHoldsEntries) {
  struct Case {
    const char* what;
    std::function<void(TestProgram&)> make;
    std::string said;
  };
  const Case cases[] = {
      {"entries in use", [](TestProgram& p) { films(p, {"ALIEN"}); },
       "This video file already holds entries."},
      {"entries waiting",
       [](TestProgram& p) {
         films(p, {});
         maint_testing::write_waiting(p, 1, "ALIEN");
       },
       "Entries written when the program stopped wait in this file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestProgram p;
    c.make(p);
    store_testing::put_file(p, "IN.TXT", text_of({entry_lines("BRAZIL")}));
    const std::string entries = file_bytes(p, "FILMS.V");
    EXPECT_FALSE(
        p.run([](search::Program& app) { maint::import_text_file(app, TextFormat::kStandard); },
              {"Y", "X"})
            .script_ended);
    EXPECT_EQ(p.text(1, 1, static_cast<int>(c.said.size())), c.said);
    EXPECT_EQ(file_bytes(p, "FILMS.V"), entries);
  }
}

// The deleted entries of an empty file are blanked and their numbers forgotten: the imported
// entries are 1, 2 ..., and nothing is left for Recover to take for an entry.
TEST(Import, IntoAFileWhoseEntriesWereAllDeleted) {
  TestProgram p;
  films(p, {"ALIEN", "BRAZIL", "CHINATOWN"});
  for (int n : {1, 2, 3}) store_testing::delete_entry(p.app, n);
  p.app.entries.marks = {1};
  p.app.entries.number_of_marks = 1;
  store_testing::put_file(p, "IN.TXT", text_of({entry_lines("ZELIG")}));
  import(p, TextFormat::kStandard);
  EXPECT_EQ(titles_in_use(p), (Titles{"ZELIG"}));
  EXPECT_EQ(store_testing::field_on_disk(file_bytes(p, "FILMS.V"), 3, store::kTitle), "");
  EXPECT_EQ(p.app.file.free_list[1], 0);
  EXPECT_TRUE(p.app.entries.marks.empty());
  store_testing::expect_sound(p);
}

TEST(Import, AKeyStopsItAfterTheEntryBeingStored) {
  TestProgram p;
  films(p, {});
  store_testing::put_file(p, "IN.TXT", text_of({entry_lines("ALIEN"), entry_lines("BRAZIL")}));
  // Pressed while the first entry is written.
  p.faults.on_written = [&p](int, std::int64_t, std::string_view bytes) {
    if (bytes.find("ALIEN") != std::string_view::npos) p.keyboard.type_ahead("Q");
  };
  import(p, TextFormat::kStandard);
  EXPECT_EQ(titles_in_use(p), (Titles{"ALIEN"}));
  EXPECT_EQ(p.text(1, 1, 37), "The import was stopped after 1 entry.");
  store_testing::expect_sound(p);
}

TEST(Import, AnEmptyTextFileImportsNothing) {
  TestProgram p;
  films(p, {});
  store_testing::put_file(p, "IN.TXT", "");
  import(p, TextFormat::kStandard);
  EXPECT_EQ(p.text(1, 1, 58), "The text file A:IN.TXT is empty: no entries were imported.");
  EXPECT_EQ(p.app.file.entry_count, 0);
}

// A text file far larger than any video file's text is refused before the file is emptied.
TEST(Import, ATextFileLargerThanAnyVideoFilesTextImportsNothing) {
  TestProgram p;
  films(p, {});
  store_testing::put_file(p, "IN.TXT", text_of({entry_lines("ALIEN")}));
  std::filesystem::resize_file(p.folder + "/IN.TXT", (std::uintmax_t{256} << 20) + 1);
  const std::string before = file_bytes(p, "FILMS.V");
  import(p, TextFormat::kStandard);
  EXPECT_EQ(p.text(1, 1, 53), "The text file A:IN.TXT is larger than the text of any") << p.dump();
  EXPECT_EQ(p.app.file.entry_count, 0);
  EXPECT_EQ(file_bytes(p, "FILMS.V"), before);
}

// Every open, read, write and close of an import of three entries into a file with a deleted
// entry fails in turn, and the program is killed before each write.
TEST(ImportFaults, EveryCallOfAnImport) {
  store_testing::SweptOperation<TestProgram> importing;
  importing.prepare = [](TestProgram& p) {
    films(p, {"ALIEN", "BRAZIL"});
    store_testing::delete_entry(p.app, 1);
    store_testing::delete_entry(p.app, 2);
    store_testing::put_file(
        p, "IN.TXT",
        text_of({entry_lines("CASABLANCA"), entry_lines("DUNE"), entry_lines("ZELIG")}));
  };
  importing.operate = [](TestProgram& p) {
    store_testing::stage_keys(p, {"Y", "A", keys::kReturn, keys::kReturn, "X"});
    p.run([](search::Program& app) { maint::import_text_file(app, TextFormat::kStandard); });
  };
  importing.also = [](TestProgram& p, const store_testing::SweepRun& run) {
    if (run.killed || titles_in_use(p).size() == 3) return;
    EXPECT_EQ(p.text(1, 1, 80).find("3 entries were imported"), std::string::npos);
  };
  EXPECT_GT(store_testing::sweep_faults(importing), 50);
}

}  // namespace
