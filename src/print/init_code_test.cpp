/*
 * Tests the init code on its way from text to printer: the bytes made of it, the single write that
 * carries them, and what follows when the printer refuses. The first test calls init_code_bytes
 * alone. The others run send_init_code against a printer that records its writes, the test
 * program's printer with a set number of refusals, or a real PrinterStream that cannot deliver.
 */
#include "print/init_code.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "platform/printer_stream.h"
#include "print/program.h"
#include "store/test_program.h"

using TestProgram = TestProgramOf<print::Program>;

namespace print {
namespace {

TEST(InitCode, Bytes) {
  struct Case {
    const char* code;
    // Where the bytes hold a zero, as for \15\0, the explicit length keeps it; a plain literal
    // would end there. The code \300 wraps to 300 - 256 = 44, the byte 0x2C.
    std::string bytes;
  } cases[] = {
      {"", ""},
      {"5", ""},  // with its added backslash still two characters
      {"\\", ""},
      {"\\5", std::string("\x1b\x05", 2)},
      {"55", std::string("\x1b\x37", 2)},
      {"\\15\\0", std::string("\x1b\x0f\x1b\x00", 4)},
      {"\\69",
       "\x1b"
       "E"},
      {"\\27\\69",
       "\x1b\x1b\x1b"
       "E"},
      {"\\X", std::string("\x1b\x00", 2)},     // not a number: 0
      {"\\\\15", std::string("\x1b\x0f", 2)},  // empty pieces send nothing
      {"\\300", std::string("\x1b\x2c", 2)},   // only a file can hold it: wraps as a byte
  };
  for (const Case& c : cases) EXPECT_EQ(init_code_bytes(c.code), c.bytes) << c.code;
}

TEST(InitCode, SentInOneWriteEvenWhenEmpty) {
  TestProgram p;
  struct Printer : platform::Printer {
    int write(std::string_view b) override {
      writes.emplace_back(b);
      return 0;
    }
    int page_break(std::string_view) override { return 0; }
    int end_job() override { return 0; }
    std::vector<std::string> writes;
  } printer;
  print::Program app(Devices{p.terminal, p.keyboard, p.clock, p.faults, printer});
  EXPECT_EQ(send_init_code(app), 0);
  app.print.settings.init_code = "\\27\\69";
  EXPECT_EQ(send_init_code(app), 0);
  EXPECT_EQ(printer.writes, (std::vector<std::string>{"",
                                                      "\x1b\x1b\x1b"
                                                      "E"}));
}

TEST(InitCode, PrinterNotRespondingRetriesOrGivesUp) {
  TestProgram p;
  p.app.print.settings.init_code = "\\69";
  p.printer.refusals = 2;
  // The first refusal's window reads X, which only beeps, and then Return; the second window reads
  // the other Return, and the third write goes through.
  p.keys({"X", keys::kReturn, keys::kReturn});
  EXPECT_EQ(send_init_code(p.app), 0);
  EXPECT_EQ(p.printer.bytes(),
            "\x1b"
            "E");
  EXPECT_EQ(p.shown_row(1).substr(0, 50), "The printer is not responding.  Please turn it on.");
  EXPECT_EQ(p.shown_row(5).substr(0, 47), "Press <Return> to try again or <Esc> to cancel:");
  EXPECT_EQ(p.terminal.beeps, 3);  // two windows and the X

  p.printer.refusals = 1;
  p.keys({keys::kEsc});
  EXPECT_NE(send_init_code(p.app), 0);
  // The printer still holds just the bytes of the first send: the refused one added nothing.
  EXPECT_EQ(p.printer.bytes(),
            "\x1b"
            "E");
}

TEST(InitCode, RealPrinterThatCannotTakeTheBytes) {
  for (const char* target : {"|exit 1", "/no/such/folder/printer.prn"}) {
    TestProgram p;
    platform::PrinterStream printer(target);
    print::Program app(Devices{p.terminal, p.keyboard, p.clock, p.faults, printer});
    app.print.settings.init_code = "\\27\\69";
    // Esc answers the error window if the write fails; it stays unread when the pipe takes the
    // bytes and only end_job() reports the failure.
    p.keys({keys::kEsc});
    int status = send_init_code(app);
    // A pipe may take the bytes before its command has failed: the end of the job tells.
    if (status == 0) status = printer.end_job();
    EXPECT_NE(status, 0) << target;
  }
}

}  // namespace
}  // namespace print
