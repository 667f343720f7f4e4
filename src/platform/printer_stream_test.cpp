/*
 * Sends jobs to file, command, lp and text printers and reads back the bytes that came out. The
 * calls follow a job's life: writes and page breaks, then end_job, whose status matters as much as
 * a write's because a command, lp or a text file can still fail there. The failure tests go on
 * with the same printer, since a job whose end failed is kept, while the call after a failed write
 * decides whether the job is resent or dropped. The last tests call spool_text on its own.
 */
#include "platform/printer_stream.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/link_targets_testing.h"

namespace platform {
namespace {

// Gives a test its own temporary folder, so that output, marker files and scripts from one test
// are not met by another.
class PrinterStreamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string templ = (std::filesystem::temp_directory_path() / "zornix-prn-XXXXXX").string();
    // mkdtemp writes the characters it picks over the X's, so it needs the string's own writable
    // buffer.
    folder_ = mkdtemp(templ.data());
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::string path(const std::string& name) const { return folder_ + "/" + name; }
  // A missing file reads as empty here, so a check against "" holds both before a target is
  // created and while it has no bytes.
  static std::string contents(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string folder_;
};

TEST_F(PrinterStreamTest, FileGetsRawBytesAppendedAcrossJobs) {
  PrinterStream printer(path("out.prn"));
  // The literal is split after the escape byte because a hex escape takes in the hex digits that
  // follow, and E is one. The length 5 counts the escape byte, E, C9 and the two bytes of the line
  // end.
  EXPECT_EQ(printer.write(std::string("\x1b"
                                      "E\xc9\r\n",
                                      5)),
            0);
  EXPECT_EQ(printer.end_job(), 0);
  EXPECT_EQ(printer.write("next\r\n"), 0);
  EXPECT_EQ(printer.end_job(), 0);
  EXPECT_EQ(contents(path("out.prn")), std::string("\x1b"
                                                   "E\xc9\r\nnext\r\n",
                                                   11));
}

TEST_F(PrinterStreamTest, UnwritableFileIsNotRespondingEvenForAnEmptyWrite) {
  PrinterStream printer(path("no/such/folder/out.prn"));
  EXPECT_NE(printer.write("x"), 0);
  // An empty write differs from the failed one, so it starts a new job, which has to report the
  // missing folder without any bytes to send.
  EXPECT_NE(printer.write(""), 0);
}

// The printer's file in place of one of the video file's own, by any link or name: the job is
// refused before anything is written. A link to anything else is replaced by the printed file.
TEST_F(PrinterStreamTest, AFileTargetIsNeverOneOfTheVideoFilesOwn) {
  namespace fs = std::filesystem;
  // The target is a path relative to the test's folder; make puts a link there, and is null where
  // the path alone leads to one of the kept-off files.
  struct Case {
    std::string what, target;
    void (*make)(const fs::path&, const fs::path&);
    bool refused;
  };
  std::vector<Case> cases;
  for (const auto& link : platform_testing::link_targets())
    cases.push_back({link.what, "ZORNIX.PRN", link.make, true});
  cases.push_back({"a path through ..", "sub/../FILMS.VPO", nullptr, true});
  cases.push_back({"a name in another case", "films.vpr", nullptr, true});
  cases.push_back({"a link to another file", "ZORNIX.PRN",
                   [](const fs::path& folder, const fs::path& target) {
                     std::ofstream(folder / "OTHER.TXT") << "other";
                     fs::create_symlink(folder / "OTHER.TXT", target);
                   },
                   false});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform_testing::TemporaryFolder folder;
    platform_testing::put_video_file_set(folder.path);
    fs::create_directory(folder.path / "sub");
    // The snapshot serves twice: its names become the list of files to keep off, and its bytes
    // show afterwards that none of them changed.
    const auto before = platform_testing::video_file_set(folder.path);
    std::vector<std::string> own;
    for (const auto& [name, bytes] : before) own.push_back((folder.path / name).string());
    const fs::path target = folder.path / c.target;
    if (c.make) c.make(folder.path, target);

    PrinterStream printer(target.string());
    // The list has to be set before the first write, because a file target is checked at the start
    // of the job.
    printer.keep_off(own);
    const int status = printer.write("printed\r\n");
    // The job is ended even after a refused write, so that the comparison below also covers what
    // the end of a dropped job does.
    const int ended = printer.end_job();
    EXPECT_EQ(status != 0, c.refused);
    EXPECT_EQ(platform_testing::video_file_set(folder.path), before);
    if (c.refused) continue;
    EXPECT_EQ(ended, 0);
    EXPECT_FALSE(fs::is_symlink(target));
    // What the link showed is kept before the job, in a file of the printer's own.
    EXPECT_EQ(contents(target.string()), "otherprinted\r\n");
    EXPECT_EQ(contents((folder.path / "OTHER.TXT").string()), "other");
  }
}

TEST_F(PrinterStreamTest, PipeRunsTheCommandOncePerJob) {
  // The command appends, so the second run adds to what the first one left; with a single > only
  // "two" would remain.
  PrinterStream printer("|cat >> " + path("piped"));
  EXPECT_EQ(printer.write("one "), 0);
  EXPECT_EQ(printer.write(std::string("\x1b\x0f", 2)), 0);
  EXPECT_EQ(printer.end_job(), 0);
  EXPECT_EQ(printer.write("two"), 0);
  EXPECT_EQ(printer.end_job(), 0);
  EXPECT_EQ(contents(path("piped")), std::string("one \x1b\x0ftwo", 9));
}

TEST_F(PrinterStreamTest, FailingCommandIsNotRespondingAndDoesNotKillUs) {
  PrinterStream printer("|exit 1");
  // The command may be gone before the bytes arrive (a broken pipe) or after: either the write
  // or the end of the job reports it.
  int status = printer.write(std::string(1 << 17, 'x'));
  // The end is asked only if the write passed: after a failed write it drops the job and can
  // return 0, which would hide the failure.
  if (status == 0) status = printer.end_job();
  EXPECT_NE(status, 0);
}

TEST_F(PrinterStreamTest, FailedJobIsSentWholeWhenEndedAgain) {
  // The command fails until a marker file exists, then keeps what it gets.
  std::string marker = path("ready");
  // Without the marker the command reads all its input before it exits with 1, so both writes
  // succeed and the failure shows at the end of the job.
  PrinterStream printer("|test -e " + marker + " && cat >> " + path("got") +
                        " || { cat >/dev/null; exit 1; }");
  EXPECT_EQ(printer.write("A"), 0);
  EXPECT_EQ(printer.write("B"), 0);
  EXPECT_NE(printer.end_job(), 0);
  std::ofstream(marker).put('1');
  // No write comes between the two ends, so the kept bytes go to a new run of the command, which
  // now finds the marker and stores "AB" once.
  EXPECT_EQ(printer.end_job(), 0);
  EXPECT_EQ(contents(path("got")), "AB");
}

TEST_F(PrinterStreamTest, WriteAfterABrokenPipeIsItsRetryOrANewJob) {
  // The first run of the command takes three bytes and goes away, so the long write after them
  // finds the pipe broken; later runs keep what they get.
  enum After { kRetried, kGivenUp, kGivenUpAndEnded };
  struct Case {
    After after;  // the failed write repeated (Return in the error window) or given up
    std::string got;
  } cases[] = {
      {kRetried, "AAA" + std::string(1 << 17, 'B')},
      {kGivenUp, "NEW"},
      {kGivenUpAndEnded, "NEW"},
  };
  for (const Case& c : cases) {
    // Both files go before each case: a marker left over would make the first run keep its input,
    // and old output would be added to.
    std::string marker = path("second"), got = path("got");
    std::filesystem::remove(marker);
    std::filesystem::remove(got);
    // The first run holds its end of the pipe open until touch is done, so by the time a write
    // finds the pipe broken the marker exists and the next run takes the other branch.
    PrinterStream printer("|if test -e " + marker + "; then cat >> " + got +
                          "; else head -c 3 >/dev/null; touch " + marker + "; fi");
    EXPECT_EQ(printer.write("AAA"), 0);
    // 131072 bytes are more than a default Linux pipe holds (65536), so the write can't finish
    // into the buffer and has to meet the broken pipe.
    const std::string long_write(1 << 17, 'B');
    EXPECT_NE(printer.write(long_write), 0);
    if (c.after == kRetried) {
      // The same bytes again count as a retry: the new run gets AAA as well, although the first
      // run had already taken it.
      EXPECT_EQ(printer.write(long_write), 0);
    } else {
      if (c.after == kGivenUpAndEnded) {
        // Ending after a failed write gives the job up, which is no error, so the status is 0 and
        // nothing is printed.
        EXPECT_EQ(printer.end_job(), 0);
      }
      EXPECT_EQ(printer.write("NEW"), 0);
    }
    EXPECT_EQ(printer.end_job(), 0);
    EXPECT_EQ(contents(got), c.got) << "case " << c.after;
  }
}

TEST_F(PrinterStreamTest, NothingWrittenStartsNoCommand) {
  // This command fails whenever it runs, so two zero statuses show that it was not started.
  PrinterStream printer("|exit 1");
  EXPECT_EQ(printer.write(""), 0);
  EXPECT_EQ(printer.end_job(), 0);
}

TEST_F(PrinterStreamTest, RawTargetsGetTheFillerOfAPageBreak) {
  for (std::string target : {path("out.prn"), "|cat >> " + path("out.prn")}) {
    // Both targets append to the same path, so the first one's output has to go before the second
    // is checked.
    std::filesystem::remove(path("out.prn"));
    PrinterStream printer(target);
    EXPECT_EQ(printer.write("A\r\n"), 0);
    EXPECT_EQ(printer.page_break("\r\n\r\n"), 0);
    // An empty filler adds no bytes to a raw target, so the output has just the two blank lines of
    // the first page break.
    EXPECT_EQ(printer.page_break(""), 0);
    EXPECT_EQ(printer.write("B\r\n"), 0);
    EXPECT_EQ(printer.end_job(), 0);
    EXPECT_EQ(contents(path("out.prn")), "A\r\n\r\n\r\nB\r\n") << target;
  }
}

TEST_F(PrinterStreamTest, CommandSeesTheEndOfEachJob) {
  // wc counts only once its input ends: at the end of the job, not at the last line.
  PrinterStream printer("|wc -l >> " + path("count"));
  EXPECT_EQ(printer.write("1\r\n"), 0);
  EXPECT_EQ(printer.write("2\r\n"), 0);
  EXPECT_EQ(contents(path("count")), "");
  EXPECT_EQ(printer.end_job(), 0);
  EXPECT_EQ(printer.write("3\r\n"), 0);
  EXPECT_EQ(printer.end_job(), 0);
  std::string counts = contents(path("count"));
  // Some versions of wc pad the count with spaces, which are taken out before comparing.
  counts.erase(std::remove(counts.begin(), counts.end(), ' '), counts.end());
  EXPECT_EQ(counts, "2\n1\n");
}

TEST_F(PrinterStreamTest, TextTargetAppendsEachJobAsPagesOfText) {
  PrinterStream printer("text:" + path("out.txt"));
  EXPECT_EQ(printer.write("\x1b"
                          "E"),
            0);  // the init code
  EXPECT_EQ(printer.write("\xc9\xcd\xbb\r\n"), 0);
  // The filler's two line ends don't reach the text; a single form feed marks the page end
  // instead.
  EXPECT_EQ(printer.page_break("\r\n\r\n"), 0);
  EXPECT_EQ(printer.write("two\r\n"), 0);
  // No text follows this page end within the job, so it gives no form feed in the output checked
  // below.
  EXPECT_EQ(printer.page_break("\r\n"), 0);
  EXPECT_EQ(contents(path("out.txt")), "");  // nothing before the job's end
  EXPECT_EQ(printer.end_job(), 0);
  EXPECT_EQ(contents(path("out.txt")), "╔═╗\n\ftwo\n");
  EXPECT_EQ(printer.write("\x1b"
                          "E"),
            0);
  EXPECT_EQ(printer.end_job(), 0);  // an init code alone adds nothing
  EXPECT_EQ(printer.write("next\r\n"), 0);
  EXPECT_EQ(printer.end_job(), 0);
  // The form feed between the jobs arrives with the later one, once it has text to print.
  EXPECT_EQ(contents(path("out.txt")), "╔═╗\n\ftwo\n\fnext\n");
}

// Text reaches the file at the job's end, yet a folder that can't take it is reported from the
// first call on, even by an empty write or a page break.
TEST_F(PrinterStreamTest, UnwritableTextTargetFailsAtTheJobsStart) {
  PrinterStream printer("text:" + path("no/such/folder/out.txt"));
  EXPECT_NE(printer.write(""), 0);
  EXPECT_NE(printer.write("x\r\n"), 0);
  EXPECT_NE(printer.page_break(""), 0);
}

TEST_F(PrinterStreamTest, TextTargetThatFailsAtTheEndIsSentWholeOnceMore) {
  std::string folder = path("films");
  std::filesystem::create_directory(folder);
  PrinterStream printer("text:" + folder + "/out.txt");
  EXPECT_EQ(printer.write("A\r\n"), 0);
  std::filesystem::remove_all(folder);  // the folder went away during the run
  EXPECT_NE(printer.end_job(), 0);
  std::filesystem::create_directory(folder);
  EXPECT_EQ(printer.end_job(), 0);
  EXPECT_EQ(contents(folder + "/out.txt"), "A\n");
}

// A fake lp first on PATH that keeps its arguments and its input, or fails.
class FakeLpTest : public PrinterStreamTest {
 protected:
  // The base class runs first because it makes the folder the script goes into. The script tests
  // for lp-fails before it records anything, so a failed run leaves no trace in lp-args or lp-got.
  void SetUp() override {
    PrinterStreamTest::SetUp();
    std::ofstream(path("lp")) << "#!/bin/sh\n"
                              << "test -e " << path("lp-fails") << " && exit 1\n"
                              << "echo \"$@\" >> " << path("lp-args") << "\n"
                              << "cat >> " << path("lp-got") << "\n";
    std::filesystem::permissions(path("lp"), std::filesystem::perms::owner_all);
    old_path_ = getenv("PATH");
    // The folder goes in front of the old PATH, so that a real lp is not found first while the
    // script's own commands still are.
    setenv("PATH", (folder_ + ":" + old_path_).c_str(), 1);
  }
  void TearDown() override {
    // The environment belongs to the whole test program, so PATH is put back for the tests that
    // run later.
    setenv("PATH", old_path_.c_str(), 1);
    PrinterStreamTest::TearDown();
  }
  std::string old_path_;
};

TEST_F(FakeLpTest, EachJobIsSpooledAsTextWithFormFeedsAtItsEnd) {
  PrinterStream printer("lp:Office Laser");
  EXPECT_EQ(printer.write("\x1b"
                          "E\x9c"
                          "1\r\n"),
            0);
  EXPECT_EQ(printer.page_break("\r\n\r\n\r\n"), 0);
  EXPECT_EQ(printer.write("2\r\n"), 0);
  EXPECT_EQ(contents(path("lp-got")), "");
  EXPECT_EQ(printer.end_job(), 0);
  EXPECT_EQ(contents(path("lp-args")), "-s -d Office Laser\n");
  EXPECT_EQ(contents(path("lp-got")), "£1\n\f2\n");
}

TEST_F(FakeLpTest, FailingLpIsNotRespondingAndGetsTheWholeJobAgain) {
  PrinterStream printer("lp");
  std::ofstream(path("lp-fails")).put('1');
  EXPECT_EQ(printer.write("A\r\n"), 0);
  EXPECT_EQ(printer.page_break(""), 0);
  EXPECT_EQ(printer.write("B\r\n"), 0);
  EXPECT_NE(printer.end_job(), 0);
  std::filesystem::remove(path("lp-fails"));
  EXPECT_EQ(printer.end_job(), 0);
  // One line, not two: the failed run left before recording its arguments, and the second end ran
  // lp once for the whole job.
  EXPECT_EQ(contents(path("lp-args")), "-s\n");
  EXPECT_EQ(contents(path("lp-got")), "A\n\fB\n");
}

// Escape codes are taken in pairs from the left: in ESC ESC ESC E o k the first two bytes are one
// code and ESC E the next, which leaves "ok". An escape byte at the very end has no partner and is
// dropped alone.
TEST(SpoolText, ConvertsCodePageAndDropsEscapeCodes) {
  struct Case {
    std::string job, text;
  } cases[] = {
      {"plain\r\n", "plain\n"},
      {std::string("\x1b"
                   "E"
                   "\x1b\x0f"
                   "x",
                   5),
       "x"},
      {std::string("\x1b\x1b\x1b"
                   "E"
                   "ok",
                   6),
       "ok"},
      {"\xc9\xcd\xbb \x9c\x81", "╔═╗ £ü"},
      {"a\tb\fc\x07"
       "d",
       "a\tbcd"},  // a form feed of its own breaks no page
      {std::string("\x1b", 1), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(spool_text(c.job), c.text) << c.job;
}

// The job is 8 bytes: A and its line end at 0 to 2, the code ESC E at 3 and 4, B and its line end
// at 5 to 7. Page ends 3 and 5 therefore give the same text, as only a dropped code lies between
// them, while 8 is the job's end, with nothing after it.
TEST(SpoolText, FormFeedWherePagesEndAndMoreTextFollows) {
  struct Case {
    std::vector<std::size_t> page_ends;
    std::string text;
  } cases[] = {
      {{}, "A\nB\n"},         {{3}, "A\n\fB\n"},
      {{3, 3}, "A\n\f\fB\n"},  // an empty page between two stays
      {{8}, "A\nB\n"},         // a job ending with its page prints no empty page
      {{5, 8}, "A\n\fB\n"},   {{0}, "\fA\nB\n"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(spool_text(std::string("A\r\n\x1b"
                                     "EB\r\n"),
                         c.page_ends),
              c.text)
        << testing::PrintToString(c.page_ends);
}

}  // namespace
}  // namespace platform
