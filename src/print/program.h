#pragma once
// The program as printing sees it: the entries', with the printer settings of the open file.

#include "entries/program.h"
#include "print/print_state.h"

namespace print {

struct Program : entries::Program {
  using entries::Program::Program;

  State print;
};

}  // namespace print
