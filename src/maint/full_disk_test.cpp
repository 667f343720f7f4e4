// A disk that fills up while entries are added: by the add loop, a text import and a merge. The
// disk's files may not grow past the size that leaves room for two more records and 504 bytes
// of a third; the third write stops part-way with Error 10, the user gives it up. No record cut
// short is left behind, every entry that was there is there as it was, the two that went in are
// in use, and the checker finds the file sound.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "entries/add_entries.h"
#include "maint/maint_testing.h"
#include "maint/merge.h"
#include "maint/text_file_entries.h"
#include "maint/text_import.h"
#include "platform/keys.h"
#include "search/program.h"
#include "store/file_access.h"
#include "store/file_check_testing.h"
#include "store/record_layout.h"
#include "store/store_testing.h"
#include "store/test_program.h"

using TestProgram = TestProgramOf<search::Program>;

namespace {

using maint_testing::films;
using maint_testing::titles_in_use;
using Titles = std::vector<std::string>;

const Titles kNew = {"GHOST", "HEAT", "IVANHOE"};

// The keys that type a title into the entry form, end the walk and take no Hot List.
std::vector<std::string> form_keys(const std::string& title, const std::string& then) {
  std::vector<std::string> keys;
  for (char c : title) keys.emplace_back(1, c);
  keys.insert(keys.end(), {keys::kReturn, keys::kEsc, keys::kReturn, "N", then});
  return keys;
}

// A source file SOURCE on drive B holding the three new titles.
void source_on_b(TestProgram& p) {
  const std::string b = p.folder + "/b";
  std::filesystem::create_directory(b);
  TestProgram maker;
  films(maker, kNew);
  store::close_set(maker.app);
  for (const char* ending : {".V", ".VPO", ".VAV", ".VNA"})
    std::filesystem::copy_file(maker.folder + "/FILMS" + ending, b + "/SOURCE" + ending);
  p.map_drive('B', b);
}

struct Filling {
  const char* what;
  std::function<void(TestProgram&)> prepare;
  std::function<void(search::Program&)> operation;
  std::vector<std::string> keys;  // Esc gives the full disk's error window up
};

TEST(FullDisk, NoRecordCutShortEveryEarlierEntryAsItWasAndTheFileSound) {
  std::vector<std::string> adding;
  for (std::size_t i = 0; i < kNew.size(); ++i) {
    std::vector<std::string> k = form_keys(kNew[i], "A");
    adding.insert(adding.end(), k.begin(), k.end() - (i + 1 == kNew.size() ? 1 : 0));
  }
  adding.insert(adding.end(), {keys::kEsc, "X"});
  const Filling fillings[] = {
      {"the add loop", [](TestProgram&) {}, entries::add_entries, adding},
      {"a text import",
       [](TestProgram& p) {
         std::string text;
         for (const std::string& title : kNew) {
           text += title + "\r\n";
           for (int line = 2; line < store::kHotList; ++line) text += "\r\n";
           text += "N\r\n";
         }
         store_testing::put_file(p, "IN.TXT", text);
       },
       [](search::Program& app) { maint::import_text_file(app, maint::TextFormat::kStandard); },
       {"Y", "A", keys::kReturn, keys::kReturn, keys::kEsc, "X"}},
      {"a merge",
       source_on_b,
       maint::merge_video_file,
       {"Y", "B", keys::kReturn, keys::kReturn, keys::kEsc, "X"}},
  };
  for (const Filling& c : fillings) {
    SCOPED_TRACE(c.what);
    TestProgram p;
    // A text import takes an empty file, the others one with entries.
    const bool importing = std::string(c.what) == "a text import";
    const Titles before = importing ? Titles{} : Titles{"ALIEN", "BRAZIL", "CHINATOWN"};
    films(p, before);
    c.prepare(p);
    const std::vector<std::string> entries_before = maint_testing::entries_in_use(p);
    const std::size_t length = before.size() * store::kRecordLength;
    p.faults.refuse_writes_past(static_cast<std::int64_t>(length + 2 * store::kRecordLength + 504));
    p.terminal.keep_frames = true;
    HeadlessRun run = p.run(c.operation, c.keys);
    p.faults.refuse_writes_past(-1);
    EXPECT_TRUE(run.showed_anywhere("Error 10.  Unable to write A:FILMS.V.")) << p.dump();
    EXPECT_EQ(store_testing::file_bytes(p, "FILMS.V").size(), length + 2 * store::kRecordLength);
    Titles kept = before;
    kept.insert(kept.end(), kNew.begin(), kNew.begin() + 2);
    EXPECT_EQ(titles_in_use(p), kept);
    const std::vector<std::string> entries_after = maint_testing::entries_in_use(p);
    for (const std::string& entry : entries_before)
      EXPECT_NE(std::find(entries_after.begin(), entries_after.end(), entry), entries_after.end())
          << entry.substr(0, store::field_length(store::kTitle)) << " changed";
    store_testing::expect_sound(p);
  }
}

}  // namespace
