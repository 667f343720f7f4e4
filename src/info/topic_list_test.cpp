/*
 * Runs the readers of the topic list and the biography table on small files written into the
 * folder of a fresh TestProgram, then looks at what they return or leave in app.info. Tables of
 * cases set the exact file bytes beside the expected result. A round of random bytes checks the
 * table's sizes alone, and the last tests take the start-up route that loads both lists in one
 * call. A file must be in place before the reader is called.
 */
#include "info/topic_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "info/program.h"
#include "platform/faulty_files.h"
#include "store/test_program.h"

using TestProgram = TestProgramOf<info::Program>;

namespace fs = std::filesystem;

namespace {

using Names = std::vector<std::string>;

// Binary mode keeps CR LF and a lone LF as the case spells them. The stream is a temporary, so the
// file is closed by the end of the statement, before a reader opens it.
void put(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string numbered_lines(int from, int to, const std::string& stem) {
  std::string out;
  for (int i = from; i <= to; ++i) out += stem + std::to_string(i) + "\r\n";
  return out;
}

TEST(TopicList, CountLineAndNames) {
  Names twenty;
  for (int i = 1; i <= 20; ++i) twenty.push_back("T" + std::to_string(i));
  struct Case {
    const char* what;
    std::string bytes;
    Names topics;
  };
  // In the 1024-byte case "2", "A" and their line ends take 6 bytes, so 1018 of the x's are read
  // and form the second name, although its line end was not reached. The garbage case gives its
  // length because a plain literal would stop at the zero byte.
  const Case cases[] = {
      {"count below the lines", "2\r\nOne\r\nTwo\r\nThree\r\n", {"One", "Two"}},
      {"leading blank", " 1\r\nHow to start\r\n", {"How to start"}},
      {"facts of a new file", " 0\r\n", {}},
      {"no line end at all", " 0", {}},
      {"no line end after names", "2 Alpha Beta", {}},
      {"count above the lines", "3\r\nA\r\nB", {"A", "B"}},
      {"no number", "x\r\nA\r\n", {}},
      {"negative", "-2\r\nA\r\n", {}},
      {"text after the number", "1 topic\r\nA\r\n", {"A"}},
      {"more than the table", "25\r\n" + numbered_lines(1, 30, "T"), twenty},
      {"huge count", "99999999999999999999\r\nA\r\n", {"A"}},
      {"empty name kept", "2\r\n\r\nB\r\n", {"", "B"}},
      {"only the first 1024 bytes",
       "2\r\nA\r\n" + std::string(2000, 'x') + "\r\nB\r\n",
       {"A", std::string(1024 - 6, 'x')}},
      {"garbage", std::string("\xff\x00\x1a\r\n\x01\r\n", 7), {}},
      {"LF line ends", "2\nOne\nTwo\nThree\n", {"One", "Two"}},
      {"LF and CR LF mixed", " 2\r\nOne\nTwo\r\n", {"One", "Two"}},
      {"a lone CR is no line end", "1\rA\r\n", {}},
  };
  for (const auto& c : cases) {
    TestProgram p;
    put(fs::path(p.folder) / "TU1.V0", c.bytes);
    EXPECT_EQ(info::read_topic_list(p.app, "TU1.V0"), c.topics) << c.what;
  }
}

TEST(TopicList, UnreadableFilesGiveNoTopicsAndNoMessage) {
  TestProgram p;
  put(fs::path(p.folder) / "FILMS.V0", "1\r\nA tip\r\n");
  EXPECT_EQ(info::read_topic_list(p.app, "A:\\NOPE\\FILMS.V0"), Names{});
  EXPECT_EQ(info::read_topic_list(p.app, "MISSING.V0"), Names{});
  // The open succeeds here and the read fails, the path on which read_file_start still has to
  // close the handle. The next call reads the same file, asked for in small letters.
  p.faults.fail(platform::FaultyFiles::kRead, 1, 11);
  int closes = p.faults.count(platform::FaultyFiles::kClose);
  EXPECT_EQ(info::read_topic_list(p.app, "A:FILMS.V0"), Names{});
  EXPECT_EQ(p.faults.count(platform::FaultyFiles::kClose), closes + 1);  // not left open
  EXPECT_EQ(info::read_topic_list(p.app, "a:films.v0"), Names{"A tip"});
  EXPECT_EQ(p.terminal.beeps, 0);
  EXPECT_EQ(p.app.file.status, 0);
}

TEST(BiographyTable, PointerFiles) {
  struct Case {
    const char* what;
    std::string bytes;
    Names names;                    // without the unused element 0
    std::vector<double> positions;  // without the unused element 0
  };
  // After the count, positions and names alternate, and a biography ends where the next one
  // starts, so n of them need n + 1 positions. With 3 announced but only 0, A, 10, B in the file,
  // B has no end and is dropped. Where 100 follows 120, the table stops at 120, which still closes
  // A.
  const Case cases[] = {
      {"two biographies",
       "2\r\n0\r\nALPHA, ANN\r\n120\r\nBETA, BOB\r\n300\r\n",
       {"ALPHA, ANN", "BETA, BOB"},
       {0, 120, 300}},
      {"last line without its end", "1\r\n0\r\nA\r\n57", {"A"}, {0, 57}},
      {"more than announced", "1\r\n0\r\nA\r\n10\r\nB\r\n20\r\n", {"A"}, {0, 10}},
      {"short of the end position", "3\r\n0\r\nA\r\n10\r\nB\r\n", {"A"}, {0, 10}},
      {"an empty line ends it", "2\r\n0\r\nA\r\n\r\n10\r\nB\r\n20\r\n", {}, {}},
      {"count of none", "0\r\n0\r\nA\r\n10\r\n", {}, {}},
      {"no number", "many\r\n0\r\nA\r\n10\r\n", {}, {}},
      {"empty file", "", {}, {}},
      {"LF line ends",
       "2\n0\nALPHA, ANN\n120\nBETA, BOB\n300\n",
       {"ALPHA, ANN", "BETA, BOB"},
       {0, 120, 300}},
      // A position that is no byte position ends the table where it stands.
      {"a biography ending before it starts",
       "2\r\n0\r\nA\r\n120\r\nB\r\n100\r\n",
       {"A"},
       {0, 120}},
      {"a negative position", "1\r\n-5\r\nA\r\n10\r\n", {}, {}},
      {"part of a byte", "1\r\n0\r\nA\r\n10.5\r\n", {}, {}},
      {"past what the table holds exactly", "1\r\n0\r\nA\r\n16777216\r\n", {}, {}},
  };
  for (const auto& c : cases) {
    TestProgram p;
    put(fs::path(p.folder) / "ZNXPTR.BIO", c.bytes);
    info::load_biography_table(p.app);
    const info::Biographies& b = p.app.info.biographies;
    EXPECT_EQ(b.count, static_cast<int>(c.names.size())) << c.what;
    // The comparisons below skip element 0 with begin() + 1, which needs a vector that holds it; a
    // table of none is judged by its count.
    if (c.names.empty()) continue;
    EXPECT_EQ(Names(b.names.begin() + 1, b.names.end()), c.names) << c.what;
    EXPECT_EQ(std::vector<double>(b.positions.begin() + 1, b.positions.end()), c.positions)
        << c.what;
  }
}

TEST(BiographyTable, KeepsWithinTheTableAndTheRead) {
  struct Case {
    const char* what;
    int announced;
    int given;
    std::string name;  // each name is this plus its number
    int count;
  };
  // For the cut: the count line takes 5 bytes, entries 1 to 9 take 46 each, 10 to 99 take 48 and
  // later ones 50. Entry 127 ends at byte 6139, and the last 5 bytes read are "12800". With that
  // line dropped, 127000 is the last position and closes biography 126.
  const Case cases[] = {
      {"more than the table holds", 250, 250, "N", 200},
      // The 6144 bytes end inside the position line "128000": a cut number is no position.
      {"cut by the read", 200, 200, std::string(37, 'L'), 126},
  };
  for (const auto& c : cases) {
    TestProgram p;
    std::string bytes = std::to_string(c.announced) + "\r\n";
    // One position more than there are names, so that the last biography has an end.
    for (int k = 1; k <= c.given + 1; ++k) {
      bytes += std::to_string(1000 * k) + "\r\n";
      if (k <= c.given) bytes += c.name + std::to_string(k) + "\r\n";
    }
    put(fs::path(p.folder) / "ZNXPTR.BIO", bytes);
    info::load_biography_table(p.app);
    const info::Biographies& b = p.app.info.biographies;
    ASSERT_EQ(b.count, c.count) << c.what;
    ASSERT_EQ(b.names.size(), static_cast<std::size_t>(c.count) + 1);
    ASSERT_EQ(b.positions.size(), static_cast<std::size_t>(c.count) + 2);
    EXPECT_EQ(b.names[c.count], c.name + std::to_string(c.count)) << c.what;
    EXPECT_EQ(b.positions[c.count + 1], 1000.0 * (c.count + 1)) << c.what;
  }
}

TEST(BiographyTable, GarbageNeverBreaksTheTable) {
  std::mt19937 random(7);
  for (int round = 0; round < 50; ++round) {
    TestProgram p;
    std::string bytes(static_cast<std::size_t>(random() % 8000), '\0');
    const char alphabet[] = "0123456789\r\n\r\n -x\xff";
    // Leaves out the literal's closing zero byte. CR and LF stand twice in the alphabet, so that 4
    // characters in 18 belong to line ends.
    for (char& ch : bytes) ch = alphabet[random() % (sizeof alphabet - 1)];
    put(fs::path(p.folder) / "ZNXPTR.BIO", bytes);
    info::load_biography_table(p.app);
    const info::Biographies& b = p.app.info.biographies;
    ASSERT_GE(b.count, 0);
    ASSERT_LE(b.count, 200);
    if (b.count > 0) {
      EXPECT_EQ(b.names.size(), static_cast<std::size_t>(b.count) + 1);
      EXPECT_EQ(b.positions.size(), static_cast<std::size_t>(b.count) + 2);
    }
  }
}

TEST(StartUpLists, FromTheWorkingFolderThenTheProgramFolder) {
  TestProgram p;
  fs::path home = fs::path(p.folder) / "home";
  fs::create_directory(home);
  put(home / "TU1.V0", "1\r\nInstalled topic\r\n");
  put(home / "ZNXPTR.BIO", "1\r\n0\r\nINSTALLED\r\n99\r\n");
  // The pointer file is in both folders, the topic list in the program folder alone. LOCAL in the
  // table shows that the working folder comes first.
  put(fs::path(p.folder) / "znxptr.bio", "1\r\n0\r\nLOCAL\r\n42\r\n");
  p.disk().set_program_folder(home.string());
  info::load_start_up_lists(p.app);
  EXPECT_EQ(p.app.info.topics, Names{"Installed topic"});
  ASSERT_EQ(p.app.info.biographies.count, 1);
  EXPECT_EQ(p.app.info.biographies.names[1], "LOCAL");
}

TEST(StartUpLists, MissingFilesLeaveEmptyListsAndShowNothing) {
  TestProgram p;
  // An old entry, to show that a failed read empties the list rather than keeping it.
  p.app.info.topics = {"stale"};
  info::load_start_up_lists(p.app);
  EXPECT_TRUE(p.app.info.topics.empty());
  EXPECT_EQ(p.app.info.biographies.count, 0);
  EXPECT_EQ(p.terminal.beeps, 0);
  EXPECT_EQ(p.terminal.frames, 0);
}

}  // namespace
