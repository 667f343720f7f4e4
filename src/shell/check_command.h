#pragma once
// `zornix check PATH/NAME`: the file checker on a video file named by a real path, for people
// and scripts. The name is matched without regard to case, as the program matches it on a disk.

#include <ostream>
#include <string>

namespace shell {

// Prints one line per fault and a last line saying what would mend them (or that the file is
// sound); 0 when sound, 1 with faults, 2 when the files cannot be read (told on err).
int check_command(const std::string& path, std::ostream& out, std::ostream& err);

}  // namespace shell
