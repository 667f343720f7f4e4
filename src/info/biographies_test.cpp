#include "info/biographies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "info/bio_pointers.h"
#include "info/program.h"
#include "info/topic_list.h"
#include "platform/faulty_files.h"
#include "platform/keys.h"
#include "store/store_testing.h"
#include "store/test_program.h"
#include "text/text.h"

using TestProgram = TestProgramOf<info::Program>;

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;

// A biography file and the pointer file the tool makes of it, loaded as at start-up.
void put_biographies(TestProgram& p, const std::string& file) {
  store_testing::put_file(p, "ZNX.BIO", file);
  info::BioPointers pointers = info::make_bio_pointers(file);
  ASSERT_EQ(pointers.error, "");
  store_testing::put_file(p, "ZNXPTR.BIO", pointers.bytes);
  info::load_biography_table(p.app);
}

const std::string kBiographies =
    "Nothing above the first header is shown.\r\n"
    "\\Lang, Fritz\r\n"
    "Director. Born 1890 in Vienna.\r\n"
    " .\r\n"
    "\\\r\n"
    "\r\n"
    "Known for: Metropolis (1927), M (1931).\r\n"
    "\\Michelangelo, Antonioni\r\n"
    "Not the one a search for Lang finds.\r\n"
    "\\Stewart, James\r\n"
    "Actor. Born 1908 in Indiana, Pennsylvania.\r\n";

store::RecordBuffer entry(const std::string& director, const std::string& male,
                          const std::string& female) {
  store::RecordBuffer r;
  r.field[store::kTitle] = text::fit("Metropolis", 36);
  r.field[store::kDirector] = text::fit(director, 20);
  r.field[store::kMaleLead] = text::fit(male, 20);
  r.field[store::kFemaleLead] = text::fit(female, 20);
  return r;
}

// Shows the biographies and prints every line the viewer holds (the marks start on the first
// and the last line): what the user sees, page by page, as text.
Lines shown_lines(TestProgram& p, const store::RecordBuffer& record) {
  HeadlessRun run =
      p.run([&](info::Program& app) { info::show_biographies(app, record); }, {"P", keys::kEsc});
  EXPECT_FALSE(run.script_ended);
  Lines lines;
  std::string bytes = p.printer.bytes();
  for (std::size_t at = 0; at < bytes.size();) {
    std::size_t end = bytes.find("\r\n", at);
    lines.push_back(bytes.substr(at + 2, end - at - 2));
    at = end + 2;
  }
  return lines;
}

TEST(Biographies, FoundForTheDirectorNotForALead) {
  TestProgram p;
  put_biographies(p, kBiographies);
  EXPECT_EQ(shown_lines(p, entry("lang", "Nobody, Known", "")),
            Lines({"Director: lang", "Director. Born 1890 in Vienna.", "",
                   "Known for: Metropolis (1927), M (1931).", "", "Male Lead: Nobody, Known",
                   "Biography not in file.", "", "Female Lead: not listed in entry", ""}));
  // The viewer's own screen, named after the entry.
  HeadlessRun run =
      p.run([](info::Program& app) { info::show_biographies(app, entry("STEW", "", "")); }, {});
  EXPECT_TRUE(run.script_ended);
  EXPECT_EQ(p.text(2, 32, 50), "Bios for Metropolis") << p.dump();
  EXPECT_EQ(p.text(5, 3, 44), "Actor. Born 1908 in Indiana, Pennsylvania.");
  EXPECT_EQ(p.text(25, 10, 71), "(E)nd mark, (P)rint marks, Print (A)ll, <Esc> to Entry display");
}

TEST(Biographies, LinesEndedByLFReadTheSame) {
  std::string lf;
  for (char c : kBiographies)
    if (c != '\r') lf += c;
  TestProgram crlf, p;
  put_biographies(crlf, kBiographies);
  put_biographies(p, lf);
  store::RecordBuffer r = entry("Lang", "Stewart", "");
  Lines lines = shown_lines(p, r);
  EXPECT_EQ(lines, shown_lines(crlf, r));
  EXPECT_EQ(lines.size(), 10u);
}

TEST(Biographies, WithoutThePointerFileTheViewerSaysWhereItBelongs) {
  TestProgram p;
  store_testing::put_file(p, "ZNX.BIO", kBiographies);
  info::load_biography_table(p.app);
  EXPECT_EQ(shown_lines(p, entry("Lang", "", "")),
            Lines({"The file with the biographies in it is named ZNX.BIO.",
                   "It must be in the default drive when you start the program."}));
}

TEST(Biographies, TheLongestStillShowsEveryPerson) {
  std::string file = "\\Long, Life\r\n";
  for (int i = 1; i <= 200; ++i) file += "Line " + std::to_string(i) + "\r\n";
  file += "\\Short, Bio\r\nOne line.\r\n";
  TestProgram p;
  put_biographies(p, file);
  Lines lines = shown_lines(p, entry("Long", "Short", "Nobody"));
  ASSERT_EQ(lines.size(), 120u);
  // Seven lines are the people's own: the director's text takes the 113 left.
  EXPECT_EQ(lines[113], "Line 113");
  EXPECT_EQ(
      Lines(lines.end() - 6, lines.end()),
      Lines({"", "Male Lead: Short", "", "Female Lead: Nobody", "Biography not in file.", ""}));
}

// The loader keeps damaged positions out of the table; the view does not rely on it and
// guards every read of its own, so these tables are put in place as a damaged file would give
// them to a more trusting loader.
TEST(Biographies, ADamagedPointerTableNeverBreaksTheView) {
  const std::string bio = "\\Alpha, Ann\r\nText of Ann.\r\n\\Beta, Bob\r\nText of Bob.\r\n";
  struct Case {
    const char* what;
    std::vector<double> positions;  // of the biographies, then the end of the last
    Lines director;                 // what follows "Director: Alpha"
  };
  const Case cases[] = {
      {"sound", {0, 27, 53}, {"Text of Ann.", ""}},
      {"unsorted: a negative length", {27, 0, 53}, {"Biography not in file.", ""}},
      {"a huge length", {0, 99999999999.0}, {"Biography not in file.", ""}},
      {"far beyond any file", {1e20, 1e20}, {"Biography not in file.", ""}},
      {"negative position", {-20, 10}, {"Biography not in file.", ""}},
      {"past the text", {5000, 5100}, {""}},
      {"end past the text", {27, 9000}, {"Text of Bob.", ""}},
  };
  const std::vector<std::string> names = {"", "Alpha, Ann", "Beta, Bob"};
  for (const Case& c : cases) {
    TestProgram p;
    store_testing::put_file(p, "ZNX.BIO", bio);
    info::Biographies& table = p.app.info.biographies;
    table.count = static_cast<int>(c.positions.size()) - 1;
    table.names.assign(names.begin(), names.begin() + table.count + 1);
    table.positions = {0};
    table.positions.insert(table.positions.end(), c.positions.begin(), c.positions.end());
    Lines want = {"Director: Alpha"};
    want.insert(want.end(), c.director.begin(), c.director.end());
    Lines lines = shown_lines(p, entry("Alpha", "", ""));
    ASSERT_GE(lines.size(), want.size()) << c.what;
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(want.size())), want)
        << c.what;
  }
}

TEST(Biographies, AMissingBiographyFileAsksForTheProgramDisk) {
  TestProgram p;
  put_biographies(p, kBiographies);
  fs::remove(fs::path(p.folder) / "ZNX.BIO");
  const store::RecordBuffer r = entry("Lang", "", "");
  auto show = [&](info::Program& app) { info::show_biographies(app, r); };
  // Another key shows the screen anew, Return tries again, Esc gives up.
  HeadlessRun run = p.run(show, {"x", keys::kReturn, keys::kEsc});
  EXPECT_FALSE(run.script_ended);
  EXPECT_EQ(p.terminal.beeps, 3);
  EXPECT_EQ(p.text(1, 1, 76),
            "Having trouble finding the biography file, ZNX.BIO.  Insert the Program Disk");
  EXPECT_EQ(p.text(3, 1, 53), "in the default drive and press <Return> to try again,");
  EXPECT_EQ(p.text(5, 1, 26), "or press <Esc> to cancel: ");
  EXPECT_EQ(p.attr(1, 1), screen_testing::role(6));
  EXPECT_FALSE(run.showed(2, "Bios for"));

  // The disk back in the drive after the first try: Return shows the biographies.
  store_testing::put_file(p, "ZNX.BIO", kBiographies);
  p.faults.fail(platform::FaultyFiles::kOpen, 1, 2);
  run = p.run(show, {keys::kReturn});
  EXPECT_TRUE(run.script_ended);
  EXPECT_TRUE(run.showed(1, "Having trouble finding the biography file, ZNX.BIO."));
  EXPECT_EQ(p.text(5, 3, 32), "Director. Born 1890 in Vienna.") << p.dump();

  // A biography that cannot be read asks the same; the file is not left open.
  int closes = p.faults.count(platform::FaultyFiles::kClose);
  p.faults.fail(platform::FaultyFiles::kRead, 1, 30);
  run = p.run(show, {keys::kEsc});
  EXPECT_FALSE(run.script_ended);
  EXPECT_TRUE(run.showed(1, "Having trouble finding the biography file, ZNX.BIO."));
  EXPECT_EQ(p.faults.count(platform::FaultyFiles::kClose), closes + 1);
}

TEST(Biographies, TheShippedFiles) {
  TestProgram p;
  p.disk().set_program_folder(ZORNIX_SOURCE_DIR "/data");
  info::load_start_up_lists(p.app);
  Lines lines = shown_lines(p, entry("Hitchcock", "Stewart, James", "Novak, Kim"));
  ASSERT_GE(lines.size(), 8u);
  EXPECT_EQ(lines[0], "Director: Hitchcock");
  EXPECT_EQ(lines[1], "Director and producer. Born 1899 in Leytonstone, London, England;");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Male Lead: Stewart, James"), lines.end());
  EXPECT_EQ(Lines(lines.end() - 3, lines.end()),
            Lines({"Female Lead: Novak, Kim", "Biography not in file.", ""}));
}

}  // namespace
