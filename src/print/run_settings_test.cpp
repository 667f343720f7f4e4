#include "print/run_settings.h"

#include <gtest/gtest.h>

#include <map>

#include "print/print_testing.h"
#include "print/printer_settings.h"
#include "store/store_testing.h"

namespace print {
namespace {

const std::array<std::string, 13> kDefaults = {"",  "66", "5", "5", "",  "M", "N",
                                               "N", "1",  "N", "N", "4", "9"};

// The twelve lines of a printer setup file, the defaults where a case has none.
std::string setup_file(const std::map<int, std::string>& lines) {
  std::string bytes;
  for (int n = 1; n <= kSettings; ++n) {
    auto line = lines.find(n);
    bytes += (line != lines.end() ? line->second : kDefaults[n]) + "\r\n";
  }
  return bytes + "\x1a";
}

TEST(RunSettings, DamagedSetupFileFallsBackToWhatTheSetupScreenAccepts) {
  struct Case {
    std::map<int, std::string> file;
    std::vector<int> fallen;
    std::map<int, std::string> kept;  // texts that stay as the file had them
  } cases[] = {
      {{}, {}, {}},
      {{{1, "0"}}, {1}, {}},           // no page at all
      {{{1, "10"}}, {1}, {}},          // smaller than its margins
      {{{1, "11"}}, {}, {{1, "11"}}},  // the smallest page they allow
      {{{1, "3"}, {2, "1"}, {3, "1"}},
       {},
       {{1, "3"}, {2, "1"}, {3, "1"}}},    // the smallest page of all
      {{{2, "0"}, {3, "X"}}, {2, 3}, {}},  // margins of 0
      {{{2, "70"}}, {1, 2}, {}},           // too large even for 66 lines
      {{{1, "80"}, {2, "70"}}, {}, {{1, "80"}, {2, "70"}}},
      {{{8, "0"}, {11, "1"}, {12, ""}}, {8, 11, 12}, {}},  // 0 copies, labels of one line
      {{{5, "X"}, {6, "y"}, {7, ""}, {9, "?"}, {10, "-"}}, {5, 6, 7, 9, 10}, {}},
      {{{4, "\\300"}}, {}, {{4, "\\300"}}},           // sent as the setup screen sends it, before
      {{{1, "30\n2"}, {4, "\\27\x7f"}}, {1, 4}, {}},  // control characters
  };
  for (const Case& c : cases) {
    print_testing::PrintProgram p;
    store_testing::put_file(p, "FILMS.VPR", setup_file(c.file));
    load(p.app);
    Settings& s = p.app.print.settings;
    EXPECT_EQ(fall_back_to_defaults(s), c.fallen) << testing::PrintToString(c.file);
    std::array<std::string, 13> want = kDefaults;
    for (auto [n, text] : c.kept) want[n] = text;
    EXPECT_EQ(s.text, want) << testing::PrintToString(c.file);
    Settings applied = s;
    for (int n = 1; n <= kSettings; ++n) apply_setting(applied, n);
    EXPECT_EQ(s.lines_per_page, applied.lines_per_page);  // working values follow the texts
    EXPECT_EQ(s.copies, applied.copies);
    EXPECT_EQ(s.entries_per_page, applied.entries_per_page);
    EXPECT_TRUE(fall_back_to_defaults(s).empty());  // told once
  }
}

}  // namespace
}  // namespace print
