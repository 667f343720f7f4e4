#pragma once
// The program as the information screens see it: the searches', with the lists read from the
// program disk and the facts of the open file.

#include "info/info_state.h"
#include "search/program.h"

namespace info {

struct Program : search::Program {
  using search::Program::Program;

  State info;
};

}  // namespace info
