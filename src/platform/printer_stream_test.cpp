#include "platform/printer_stream.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

class PrinterStreamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string templ = (std::filesystem::temp_directory_path() / "zornix-prn-XXXXXX").string();
    folder_ = mkdtemp(templ.data());
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::string path(const std::string& name) const { return folder_ + "/" + name; }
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
  EXPECT_NE(printer.write(""), 0);
}

TEST_F(PrinterStreamTest, PipeRunsTheCommandOncePerJob) {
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
  if (status == 0) status = printer.end_job();
  EXPECT_NE(status, 0);
}

TEST_F(PrinterStreamTest, FailedJobIsSentWholeWhenEndedAgain) {
  // The command fails until a marker file exists, then keeps what it gets.
  std::string marker = path("ready");
  PrinterStream printer("|test -e " + marker + " && cat >> " + path("got") +
                        " || { cat >/dev/null; exit 1; }");
  EXPECT_EQ(printer.write("A"), 0);
  EXPECT_EQ(printer.write("B"), 0);
  EXPECT_NE(printer.end_job(), 0);
  std::ofstream(marker).put('1');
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
    std::string marker = path("second"), got = path("got");
    std::filesystem::remove(marker);
    std::filesystem::remove(got);
    PrinterStream printer("|if test -e " + marker + "; then cat >> " + got +
                          "; else head -c 3 >/dev/null; touch " + marker + "; fi");
    EXPECT_EQ(printer.write("AAA"), 0);
    const std::string long_write(1 << 17, 'B');
    EXPECT_NE(printer.write(long_write), 0);
    if (c.after == kRetried) {
      EXPECT_EQ(printer.write(long_write), 0);
    } else {
      if (c.after == kGivenUpAndEnded) {
        EXPECT_EQ(printer.end_job(), 0);
      }
      EXPECT_EQ(printer.write("NEW"), 0);
    }
    EXPECT_EQ(printer.end_job(), 0);
    EXPECT_EQ(contents(got), c.got) << "case " << c.after;
  }
}

TEST_F(PrinterStreamTest, NothingWrittenStartsNoCommand) {
  PrinterStream printer("|exit 1");
  EXPECT_EQ(printer.write(""), 0);
  EXPECT_EQ(printer.end_job(), 0);
}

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
       "a\tb\fcd"},
      {std::string("\x1b", 1), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(spool_text(c.job), c.text) << c.job;
}

}  // namespace
}  // namespace platform
