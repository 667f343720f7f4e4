#pragma once
// Test support for what goes on paper: a program with the default printer settings and a
// selected file, the fixture entries, the printed bytes cut into lines, and goldens of printer
// bytes (src/print/goldens/<name>.prn, raw as the printer gets them; ZORNIX_UPDATE_GOLDENS=1
// writes them anew).

#include <string>
#include <vector>

#include "print/print_pages.h"
#include "print/program.h"
#include "store/test_program.h"

namespace print_testing {

// The default printer settings, applied, and the fixed date printed headings show.
void set_print_defaults(print::Program& app, platform::FakeClock& clock);

// A program with FILMS.V selected, the default printer settings and a fixed date.
struct PrintProgram : TestProgramOf<print::Program> {
  PrintProgram();
  // The context of a print run (or of a single-entry print) in the format.
  print::PrintContext context(int format, bool in_run = true) const;
};

// An entry as read from the entry file: every field padded to its length.
store::RecordBuffer filed_entry();
// The same entry as typed on the entry form: no padding, some fields left empty, codes that
// have no name.
store::RecordBuffer typed_entry();

// The printer lines of bytes, without their line ends.
std::vector<std::string> printed_lines(const std::string& bytes);
// How many printer lines come before each page end of the printer double.
std::vector<int> lines_before_page_ends(const platform::CapturePrinter& printer);
// How often text stands in bytes.
int occurrences(const std::string& bytes, const std::string& text);

void expect_golden_print(const std::string& bytes, const std::string& name);

}  // namespace print_testing
