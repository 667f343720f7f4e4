#pragma once
// The program as the searches see it: printing's, with the state of the search. The print run
// and the maintenance procedures, which keep no state of their own, take it too.

#include "print/program.h"
#include "search/search_state.h"

namespace search {

struct Program : print::Program {
  using print::Program::Program;

  State search;
};

}  // namespace search
