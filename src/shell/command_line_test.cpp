/*
 * Runs the commands as a user would, through run_command with its two streams caught, and checks
 * the exit status, the exact messages and the bytes left on the disk. Most tests build a video
 * file in the folder of a TestProgram and then name it by its real path, so the command works on
 * the same files with a program of its own. Damage is made by patching single bytes at known
 * offsets. Where a command must change nothing, the files or their number are noted before it and
 * compared afterwards.
 */
#include "shell/command_line.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/keys.h"
#include "platform/link_targets_testing.h"
#include "shell/app.h"
#include "shell/command_program.h"
#include "store/file_check_testing.h"
#include "store/record_layout.h"
#include "store/store_testing.h"
#include "store/test_program.h"
#include "store/writer_lock.h"

using TestProgram = TestProgramOf<App>;

namespace {

// What a command leaves behind: its exit status and the whole text of each stream, kept apart so
// that a message on the wrong one is noticed.
struct Outcome {
  int status;
  std::string out, err;
};

// The arguments start with the command's name, without the program's own, as run_command wants
// them.
Outcome run(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  int status = shell::run_command(args, out, err);
  return Outcome{status, out.str(), err.str()};
}

// Cuts the newlines at the end first, then takes what follows the last one left: "a\nb\n" gives
// "b". With no newline left the search gives npos, and npos + 1 is 0, so the whole text is
// returned.
std::string last_line(const std::string& text) {
  std::string lines = text.substr(0, text.find_last_not_of('\n') + 1);
  return lines.substr(lines.find_last_of('\n') + 1);
}

// Written out in full rather than built from the command table, so that a change to a row of the
// table has to be made here too.
const std::string kUsage =
    "usage: zornix [--help | --version | check PATH/NAME | export --csv|--json PATH/NAME "
    "[-o FILE] | find [--csv|--json] PATH/NAME TERM... | import --csv FILE PATH/NAME [--strict] "
    "[--new-only] [--column THEIRS=OURS]... [--skip N]]\n";

TEST(CommandLine, HelpVersionAndUsageErrors) {
  Outcome help = run({"--help"});
  EXPECT_EQ(help.status, 0);
  // Searching backwards from position 0 can only match at the start, so this asks whether the help
  // begins with the usage line.
  EXPECT_EQ(help.out.rfind(kUsage, 0), 0u) << help.out;
  EXPECT_NE(help.out.find("\n  [PATH/NAME] [--colour|--mono]\n"), std::string::npos) << help.out;
  EXPECT_EQ(help.err, "");
  Outcome version = run({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "ZORNIX Version 1.0\n");

  // Some fail on the name ("bogus", "-h" and the empty one), the rest on operands their command
  // does not take: one too many, one missing, an unknown option, or a number that "--skip" cannot
  // use.
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"bogus"},
                                             {"-h"},
                                             {"--help", "more"},
                                             {"check"},
                                             {"check", "a", "b"},
                                             {""},
                                             {"export", "a"},
                                             {"export", "--xml", "a"},
                                             {"export", "--csv", "a", "-x", "f"},
                                             {"export", "--csv", "a", "-o"},
                                             {"import", "--json", "f", "a"},
                                             {"import", "f", "a"},
                                             {"import", "--csv", "f"},
                                             {"import", "--csv", "f", "a", "b"},
                                             {"import", "--csv", "f", "a", "--column"},
                                             {"import", "--csv", "f", "a", "--newonly"},
                                             {"import", "--csv", "f", "a", "--skip"},
                                             {"import", "--csv", "f", "a", "--skip", "-1"},
                                             {"import", "--csv", "f", "a", "--skip", "x"}}) {
    Outcome r = run(args);
    // Whatever is wrong, the answer is the same: status 2, the usage line on the error stream and
    // nothing on the standard output.
    EXPECT_EQ(r.status, shell::kUsageError) << args[0];
    EXPECT_EQ(r.err, kUsage) << args[0];
    EXPECT_EQ(r.out, "") << args[0];
  }
}

// A sound file: status 0, whatever case and ending the name has; a damaged one: status 1 with
// the mend on the last line; one that cannot be read: 2, and nothing is made on the disk.
TEST(CommandLine, CheckTellsSoundDamagedAndUnreadableApart) {
  TestProgram p;
  store_testing::create_video_file(p);
  store_testing::add_entry(p.app, store_testing::Fields{"Alien", "1979", "Scott", "8", "", ""});
  const std::string films = p.folder + "/films";
  // The files on the disk are named FILMS in capitals, so the small names here are found only when
  // case is disregarded.
  for (const std::string& name : {films, films + ".V", films + ".v", p.folder + "/FILMS"}) {
    Outcome r = run({"check", name});
    EXPECT_EQ(r.status, 0) << name << "\n" << r.out << r.err;
    EXPECT_EQ(r.out, "No faults: the video file is sound.\n");
  }

  // The two bytes are a number with its low byte first, so 05 00 reads as 5 while one entry is in
  // use; the fault line must name both numbers.
  store_testing::patch_file(p, "FILMS.VPO", 5768, std::string("\x05\x00", 2));  // entry count
  Outcome damaged = run({"check", films});
  EXPECT_EQ(damaged.status, 1);
  EXPECT_EQ(damaged.out,
            "the entry count is 5 but 1 entry is in use\n"
            "1 fault: Recover lost data would mend it.\n");
  EXPECT_EQ(last_line(damaged.out), "1 fault: Recover lost data would mend it.");

  // With one file of the set gone, the video file is there but cannot be read whole.
  std::filesystem::remove(p.folder + "/FILMS.VAV");
  // The number of files in the folder; the last line of the test compares it again, so a check
  // that made a file would be noticed.
  const auto before = std::distance(std::filesystem::directory_iterator(p.folder), {});
  // In turn a set with a file gone, a name that is not there, a folder that is not there, a path
  // without a name, and a drive letter, which means nothing in a real path.
  for (const std::string& name : {films, p.folder + "/other", p.folder + "/no-folder/films",
                                  p.folder + "/", std::string("A:FILMS")}) {
    Outcome r = run({"check", name});
    EXPECT_EQ(r.status, 2) << name;
    EXPECT_EQ(r.out, "") << name;
    EXPECT_NE(r.err.find("zornix: "), std::string::npos) << name;
  }
  // The message names the very file that failed, spelled as the user typed it, with the number of
  // the error.
  EXPECT_EQ(run({"check", films}).err, "zornix: cannot read " + films + ".VAV (error 258)\n");
  // When there is no such video file at all, the message says so instead of naming one file and an
  // error number.
  for (const std::string& none : {p.folder + "/other", p.folder + "/no-folder/films"})
    EXPECT_EQ(run({"check", none}).err, "zornix: there is no video file " + none + "\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(p.folder), {}), before);
}

// Binary mode keeps the line ends as given. The stream is a temporary that closes at the end of
// the statement, so the file is complete before the next command reads it.
void write_text(const std::string& name, const std::string& text) {
  std::ofstream(name, std::ios::binary) << text;
}

// Export writes to the standard output or a file, never over the video file's own; a file that
// cannot be read is status 2, a damaged record status 1.
TEST(CommandLine, ExportGoesWhereItIsToldAndLeavesTheVideoFileAlone) {
  TestProgram p;
  store_testing::create_video_file(p);
  store_testing::add_entry(p.app, store_testing::Fields{"Alien", "1979", "Scott", "8", "", ""});
  const std::string films = p.folder + "/films";
  // The entry file before any export, compared again after the refused ones.
  const std::string entries = store_testing::file_bytes(p, "FILMS.V");

  Outcome csv = run({"export", "--csv", films});
  EXPECT_EQ(csv.status, 0) << csv.err;
  // The row follows the header after a CR LF, and the category, stored as "8", is written as its
  // name.
  EXPECT_NE(csv.out.find("\r\n1,Alien,1979,Scott,Sci-Fi,"), std::string::npos) << csv.out;
  Outcome json = run({"export", "--json", films + ".V", "-o", p.folder + "/films.json"});
  EXPECT_EQ(json.status, 0) << json.err;
  // With "-o" the entries go to the file alone and the standard output stays empty.
  EXPECT_EQ(json.out, "");
  // The 22 characters end right after the first entry number, so the rest of the record is left
  // out of the comparison.
  EXPECT_EQ(store_testing::file_bytes(p, "films.json").substr(0, 22), "[\n  {\"Entry Number\": 1");

  // The names differ in case from those on the disk, and the refusal must come all the same, with
  // the name repeated as typed.
  for (const std::string own : {"FILMS.V", "films.vpo", "Films.VPR"}) {
    Outcome r = run({"export", "--csv", films, "-o", p.folder + "/" + own});
    EXPECT_EQ(r.status, 2) << own;
    EXPECT_EQ(r.err, "zornix: " + p.folder + "/" + own + " is a file of the video file itself\n");
  }
  EXPECT_EQ(store_testing::file_bytes(p, "FILMS.V"), entries);
  EXPECT_EQ(run({"export", "--csv", p.folder + "/other"}).status, 2);
  // An output in a folder that is not there gives the same status as an unreadable video file, but
  // a message of its own.
  Outcome nowhere = run({"export", "--csv", films, "-o", p.folder + "/no-folder/out.csv"});
  EXPECT_EQ(nowhere.status, 2);
  EXPECT_EQ(nowhere.err, "zornix: cannot write " + p.folder + "/no-folder/out.csv\n");

  // Byte 0 is the status digit of record 1. With it spoilt the export still runs to its end,
  // leaves the record out, tells it and exits with 1, not 2.
  store_testing::patch_file(p, "FILMS.V", 0, "X");
  Outcome damaged = run({"export", "--csv", films});
  EXPECT_EQ(damaged.status, 1);
  EXPECT_EQ(damaged.err, "zornix: record 1 is damaged: it does not start with a status digit\n");
}

// -o through a link, a path or a name in another case that leads to one of the video file's
// own files is refused before anything is written; a link to another file is replaced.
TEST(CommandLine, ExportNeverWritesThroughALink) {
  namespace fs = std::filesystem;
  // One way of leading the output to a file of the set. make prepares the link at the output path
  // and is null where the path alone leads there.
  struct Case {
    std::string what, output;
    void (*make)(const fs::path&, const fs::path&);
  };
  std::vector<Case> cases;
  // The kinds of link come from the shared list of link targets, so a kind added there is tried
  // here too.
  for (const auto& link : platform_testing::link_targets())
    cases.push_back({link.what, "out.csv", link.make});
  cases.push_back({"a path through ..", "sub/../FILMS.VPO", nullptr});
  cases.push_back({"a name in another case", "films.v0", nullptr});
  for (const Case& c : cases) {
    // Names the case in a failure message, since all of them fail on the same lines.
    SCOPED_TRACE(c.what);
    // Each case gets a fresh folder, so a link or a spoilt file of one cannot affect the next.
    platform_testing::TemporaryFolder folder;
    platform_testing::put_video_file_set(folder.path);
    // The path through ".." can only be followed when sub exists.
    fs::create_directory(folder.path / "sub");
    // Taken before the link is made and compared after the command: a refusal that came too late,
    // with a file already emptied, would show here.
    const auto before = platform_testing::video_file_set(folder.path);
    const fs::path output = folder.path / c.output;
    if (c.make) c.make(folder.path, output);
    Outcome r = run({"export", "--csv", (folder.path / "FILMS").string(), "-o", output.string()});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("is a file of the video file itself"), std::string::npos) << r.err;
    EXPECT_EQ(platform_testing::video_file_set(folder.path), before);
  }

  // The other half of the rule: a link that leads to an unrelated file is no reason to refuse.
  TestProgram p;
  store_testing::create_video_file(p);
  store_testing::add_entry(p.app, store_testing::Fields{"Alien", "1979", "Scott", "8", "", ""});
  write_text(p.folder + "/other.txt", "other");
  fs::create_symlink(p.folder + "/other.txt", p.folder + "/out.csv");
  Outcome r = run({"export", "--csv", p.folder + "/FILMS", "-o", p.folder + "/out.csv"});
  EXPECT_EQ(r.status, 0) << r.err;
  // The link itself gave way to an ordinary file with the export in it, and the file it pointed to
  // keeps its text; writing through the link would have changed other.txt instead.
  EXPECT_FALSE(fs::is_symlink(p.folder + "/out.csv"));
  EXPECT_NE(store_testing::file_bytes(p, "out.csv").find("1,Alien,1979"), std::string::npos);
  EXPECT_EQ(store_testing::file_bytes(p, "other.txt"), "other");
}

// Import makes the video file when it is not there and adds to it when it is; it will not add
// to a file with faults, nor make one of a name a video file cannot have.
TEST(CommandLine, ImportMakesOrAddsToTheVideoFile) {
  TestProgram p;
  const std::string csv = p.folder + "/films.csv";
  write_text(csv, "Title,Year\nAlien,1979\n 1984,1984\n");
  Outcome made = run({"import", "--csv", csv, p.folder + "/films"});
  EXPECT_EQ(made.status, 1);
  EXPECT_EQ(made.out, "1 entry imported into " + p.folder + "/films, 1 row skipped\n");
  EXPECT_NE(made.err.find("zornix: line 3, column 1 (Title): \" 1984\" "), std::string::npos)
      << made.err;
  store_testing::expect_sound(*p.files);
  // The new file takes its title from its name in capitals: five letters and the line end make the
  // seven bytes compared.
  EXPECT_EQ(store_testing::file_bytes(p, "FILMS.VNA").substr(0, 7), "FILMS\r\n");

  // A header with Title alone is enough, and the year may be left out.
  write_text(csv, "Title\nHeat\nZelig\n");
  Outcome added = run({"import", "--csv", csv, p.folder + "/FILMS.V"});
  EXPECT_EQ(added.status, 0) << added.err;
  EXPECT_EQ(added.out, "2 entries imported into " + p.folder + "/FILMS.V\n");
  const std::string entries = store_testing::file_bytes(p, "FILMS.V");
  // The new rows follow the entry that was there: Alien is 1, Heat 2 and Zelig 3.
  EXPECT_EQ(store_testing::field_on_disk(entries, 3, store::kTitle), "Zelig");
  store_testing::expect_sound(*p.files);

  // What a stop leaves is done first, as Recover does it; a fault only Fix mends stops it.
  store_testing::patch_file(p, "FILMS.VPO", 5768, std::string("\x05\x00", 2));  // entry count
  write_text(csv, "Title\nBrazil\n");
  Outcome recovered = run({"import", "--csv", csv, p.folder + "/films"});
  EXPECT_EQ(recovered.status, 0);
  EXPECT_EQ(recovered.err, "zornix: " + p.folder +
                               "/films was left half done by a stop: Recover "
                               "lost data did it first (its entry count put right)\n");
  EXPECT_EQ(recovered.out, "1 entry imported into " + p.folder + "/films\n");
  store_testing::expect_sound(*p.files);
  // The file with its four entries, kept to be compared after the import that must refuse.
  const std::string four = store_testing::file_bytes(p, "FILMS.V");
  // Entry 1 starts at byte 0 and entry 2 at byte 778, so this byte is the first of entry 2's
  // record.
  store_testing::patch_file(p, "FILMS.V", 778, "X");  // entry 2's status digit
  Outcome faulty = run({"import", "--csv", csv, p.folder + "/films"});
  EXPECT_EQ(faulty.status, 2);
  EXPECT_EQ(faulty.err, "zornix: " + p.folder +
                            "/films has faults (zornix check tells them) that Fix damaged file "
                            "mends; mend it first\n");
  // The comparison starts one byte after the patched digit, which differs by intent; from there on
  // the refused import must have changed nothing.
  EXPECT_EQ(store_testing::file_bytes(p, "FILMS.V").substr(778 + 1), four.substr(778 + 1));

  // The three imports that follow all fail before a file is made, which the count at the end of
  // the test confirms.
  const auto before = std::distance(std::filesystem::directory_iterator(p.folder), {});
  // "collection" has ten letters where a new video file may have eight, and no file of that name
  // exists to be added to.
  Outcome long_name = run({"import", "--csv", csv, p.folder + "/collection"});
  EXPECT_EQ(long_name.status, 2);
  EXPECT_EQ(long_name.err, "zornix: " + p.folder +
                               "/collection is not there, and a new video file needs a name of up "
                               "to eight letters, digits or \"_\"\n");
  // The CSV file is found unreadable before the video file "new" is created.
  Outcome no_csv = run({"import", "--csv", p.folder + "/none.csv", p.folder + "/new"});
  EXPECT_EQ(no_csv.status, 2);
  EXPECT_EQ(no_csv.err, "zornix: cannot read " + p.folder + "/none.csv\n");
  // The header names no Title column and no "--column" says that Film is one, so nothing can be
  // imported.
  write_text(csv, "Film\nHeat\n");
  EXPECT_EQ(run({"import", "--csv", csv, p.folder + "/new"}).status, 2);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(p.folder), {}), before);
}

// An import into a new file stopped before the name file went in (killed while it made the
// file) leaves an empty entry file: the same import run again makes the file and imports. An
// entry file that holds entries is never made anew, name file or not.
TEST(CommandLine, ImportRunAgainAfterAStoppedCreationMakesTheFile) {
  TestProgram p;
  const std::string csv = p.folder + "/films.csv";
  write_text(csv, "Title,Year\nAlien,1979\n");
  // An empty entry file and a pointer file of zeros, with no name file, are the state of a
  // creation that was cut short.
  store_testing::put_file(p, "FILMS.V", "");
  store_testing::put_file(p, "FILMS.VPO", std::string(100, '\0'));
  Outcome made = run({"import", "--csv", csv, p.folder + "/films"});
  EXPECT_EQ(made.status, 0) << made.err;
  EXPECT_EQ(made.out, "1 entry imported into " + p.folder + "/films\n");
  store_testing::expect_sound(*p.files);

  // The same missing name file, but now with an entry in the entry file: making the set anew would
  // wipe it, so the import must refuse and leave the bytes alone.
  std::filesystem::remove(p.folder + "/FILMS.VNA");
  const std::string entries = store_testing::file_bytes(p, "FILMS.V");
  EXPECT_EQ(run({"import", "--csv", csv, p.folder + "/films"}).status, 2);
  EXPECT_EQ(store_testing::file_bytes(p, "FILMS.V"), entries);
}

// The bytes of every file in the folder, by name.
std::map<std::string, std::string> folder_bytes(const TestProgram& p) {
  // Comparing two of these maps notices a changed byte as well as a file that was added, removed
  // or renamed.
  std::map<std::string, std::string> files;
  for (const auto& f : std::filesystem::directory_iterator(p.folder))
    files[f.path().filename().string()] =
        store_testing::file_bytes(p, f.path().filename().string());
  return files;
}

// The options of import, in any place after it: a diary imported with --new-only and then again
// the same way, which adds nothing and changes no byte; --strict refusing what would be made to
// fit; --column mapping a name onto one of ours, and refused when it names none.
TEST(CommandLine, ImportOptions) {
  TestProgram p;
  const std::string films = p.folder + "/films";
  const std::string diary = std::string(ZORNIX_SOURCE_DIR) + "/src/maint/fixtures/diary.csv";
  // The diary has six rows. The video file is new, so the one row already there can only repeat an
  // earlier row of the same diary: entries added during the run count as well.
  Outcome first = run({"import", "--new-only", "--csv", diary, films});
  EXPECT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.out, "5 entries imported into " + films +
                           ", 1 value with characters replaced, 1 row already there\n");
  store_testing::expect_sound(*p.files);
  const std::map<std::string, std::string> before = folder_bytes(p);
  // The option stands last this time, and the five entries of the first run now cover all six
  // rows.
  Outcome again = run({"import", "--csv", diary, films, "--new-only"});
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.out, "0 entries imported into " + films + ", 6 rows already there\n");
  // Adding nothing must also write nothing: not even a counter in the pointer file may differ.
  EXPECT_EQ(folder_bytes(p), before);

  const std::string ratings = std::string(ZORNIX_SOURCE_DIR) + "/src/maint/fixtures/ratings.csv";
  // A video file of its own, so the films of the diary do not mix with these numbers. The status
  // is 1 because strict refuses four rows, while the four good ones are still imported.
  Outcome strict = run({"import", "--strict", "--csv", ratings, p.folder + "/rated"});
  EXPECT_EQ(strict.status, 1);
  EXPECT_EQ(strict.out, "4 entries imported into " + p.folder +
                            "/rated, 2 series or episodes passed over, 4 rows skipped\n");
  store_testing::expect_sound(*p.files, "RATED.V");

  const std::string csv = p.folder + "/films.csv";
  // Neither heading is a name of ours, so both columns depend on the mappings. These are written
  // in another case on either side of the "=" to show that case does not matter.
  write_text(csv, "Film,Length\nHeat,170\n");
  Outcome mapped =
      run({"import", "--csv", csv, "--column", "film=Title", "--column", "LENGTH=minutes", films});
  EXPECT_EQ(mapped.status, 0) << mapped.err;
  EXPECT_EQ(mapped.err, "");
  // The diary left five entries, so Heat is number 6, and its length has to arrive in the minutes
  // field.
  EXPECT_EQ(
      store_testing::field_on_disk(store_testing::file_bytes(p, "FILMS.V"), 6, store::kMinutes),
      "170");
  // In turn a name that is none of ours, no "=" at all, nothing before the "=", and the entry
  // number, which the list of columns in the message does not offer. All get the same message with
  // their own text in it.
  for (const char* column : {"Film=Plot", "Film", "=Title", "Number=Entry Number"}) {
    Outcome bad = run({"import", "--csv", csv, "--column", column, films});
    EXPECT_EQ(bad.status, 2) << column;
    EXPECT_EQ(bad.err, std::string("zornix: --column \"") + column +
                           "\" names none of the columns Title, Year, Director, Category, Male "
                           "Lead, Female Lead, Awards, Rated, Star Rating, Minutes, Video, Last "
                           "Seen, ID, Description, Hot List after its \"=\"\n");
  }
  // Neither the mapped import nor the four refused ones may leave a fault behind.
  store_testing::expect_sound(*p.files);
}

// With nobody to answer, an error window is told by its first line and given up with Esc.
TEST(CommandLine, AnUnattendedWaitTellsTheWindowAndGivesUp) {
  std::ostringstream err;
  shell::UnattendedConsole console(err);
  // One screen of 25 rows by 80 columns, with two bytes to a cell: the character and its
  // attribute.
  std::array<std::uint8_t, 4000> cells{};
  const std::string line = "Error 61.  Unable to write FILMS.V.";
  // Every second byte is a character. Blanks are put in first so that the text written next stands
  // alone on the screen.
  for (std::size_t k = 0; k < cells.size(); k += 2) cells[k] = ' ';
  for (std::size_t k = 0; k < line.size(); ++k) cells[k * 2] = static_cast<std::uint8_t>(line[k]);
  console.show(platform::Frame{cells.data(), 5, 49, true});
  // A look at the keyboard that does not wait finds no key and tells nothing, so a program that
  // only polls for Esc goes on undisturbed.
  EXPECT_EQ(console.read_key(0), "");
  EXPECT_EQ(err.str(), "");
  // A wait without end would never be answered. The console writes the line of the window to the
  // error stream and returns Esc, which gives the window up.
  EXPECT_EQ(console.read_key(-1), keys::kEsc);
  EXPECT_EQ(err.str(), line + "\n");
}

}  // namespace

namespace {

// While a program writes the file, import refuses to and says who does; check and export read
// it and say that it may have been changing.
TEST(CommandLine, AFileOpenInAnotherProgramIsToldAndNotImportedInto) {
  TestProgram p;
  store_testing::create_video_file(p);
  store_testing::add_entry(p.app, store_testing::Fields{"Alien", "1979", "Scott", "8", "", ""});
  int holder = 0;
  // The lock is taken by this test's own program, which is why the messages below name the number
  // of this very process.
  ASSERT_EQ(store::lock_video_file(p.app, holder), 0);
  const std::string films = p.folder + "/FILMS";
  const std::string entries = store_testing::file_bytes(p, "FILMS.V");
  write_text(p.folder + "/films.csv", "Title\nBrazil\n");
  const std::string open_elsewhere =
      films + " is open in another ZORNIX (process " + std::to_string(getpid()) + ")";

  // The import refuses before it touches the file: status 2, the holder named, nothing on the
  // standard output and the entry file unchanged.
  Outcome imported = run({"import", "--csv", p.folder + "/films.csv", films});
  EXPECT_EQ(imported.status, 2);
  EXPECT_EQ(imported.err, "zornix: " + open_elsewhere + "\n");
  EXPECT_EQ(imported.out, "");
  EXPECT_EQ(store_testing::file_bytes(p, "FILMS.V"), entries);

  // Reading needs no lock, so both commands do their work and exit with 0, but warn on the error
  // stream that the bytes may have changed under them.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"check", films}, {"export", "--csv", films}}) {
    Outcome r = run(args);
    EXPECT_EQ(r.status, 0) << args[0];
    EXPECT_EQ(r.err,
              "zornix: " + open_elsewhere + ", which may have been writing it while it was read\n")
        << args[0];
  }
  store::unlock_video_file(p.app);
  // The same import succeeds once the lock is gone, so it was the lock alone that stopped it
  // before.
  EXPECT_EQ(run({"import", "--csv", p.folder + "/films.csv", films}).status, 0);
}

}  // namespace
