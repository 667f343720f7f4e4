#pragma once
// The program as the entries see it: the store's, with the marks and the addition batch.

#include "entries/entries_state.h"
#include "store/program.h"

namespace entries {

struct Program : store::Program {
  using store::Program::Program;

  State entries;
};

}  // namespace entries
