#pragma once
// The program's command line. Without arguments ZORNIX is the full-screen program; with them
// the first names a command of a small table (--help, --version, check, export, find, import),
// which runs without the terminal and gives its exit status. Anything else is a usage error: the
// usage line on the error stream and status 2.

#include <ostream>
#include <string>
#include <vector>

namespace shell {

inline constexpr int kUsageError = 2;

// Runs the command named by args (the program's arguments without its name, at least one).
int run_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace shell
