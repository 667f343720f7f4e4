#pragma once
// The screen that asks for the program disk when a text on it cannot be read: three lines on a
// cleared screen, answered by Return (try again) or Esc (give up); any other key shows it anew.

#include <array>
#include <string>

#include "screen/screen.h"

namespace info {

struct Program;

struct ProgramDiskTrouble {
  screen::Role first_line_role;
  std::array<std::string, 3> lines;  // rows 1, 3 and 5; the last one asks for the key
};

// True when the user wants to try again.
bool program_disk_trouble(Program& app, const ProgramDiskTrouble& trouble);

}  // namespace info
