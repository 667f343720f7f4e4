#pragma once
// What comes before a print run: printer or screen and the format on the Define Printing
// Environment screen, the printer setup screen when the output goes to the printer, and the
// begin-printing prompt.

#include "print/print_pages.h"

namespace search {
struct Program;
}

namespace print_run {

struct Request {
  bool to_printer = true;
  int format = print::kEntryFormat;
};

// False when the user cancelled at one of the steps.
bool define_printing_environment(search::Program& app, Request& request);

// Settings a run could not work with (from a damaged or hand-edited printer setup file) go
// back to their defaults, and the user is told which; then the printer setup screen. False when
// it was cancelled.
bool printer_setup(search::Program& app);

// "Press <Return> to begin printing: " until Return (true) or Esc (false); then "Printing ... ".
bool begin_printing(search::Program& app, bool to_printer);

}  // namespace print_run
