#pragma once
// The program's command line. Without a command ZORNIX is the full-screen program, which may be
// given a video file to open and the answer to the colour question (shell/start_request.h);
// otherwise the first argument names a command of a small table (--help, --version, check,
// export, find, import), which runs without the terminal and gives its exit status. Anything
// else is a usage error: the usage line on the error stream and status 2.

#include <ostream>
#include <string>
#include <vector>

#include "shell/start_request.h"

namespace shell {

inline constexpr int kUsageError = 2;

// Whether the arguments ask for the full-screen program: none at all, or a PATH/NAME and
// --colour or --mono, each at most once, in any order. A command's name (check, export ...) and
// any other word beginning with "-" are not for it.
bool full_screen_start(const std::vector<std::string>& args, StartRequest& start);

// Runs the command named by args (the program's arguments without its name, at least one).
int run_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace shell
