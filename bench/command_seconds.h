#pragma once
// A command of the system timed as a benchmark's anchor (or the program itself, run as a user
// runs it): started, its output thrown away, waited for.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace bench {

// The seconds the command takes, found on the PATH; its exit status in `status` (-1 when a
// signal ended it). A command that cannot be started ends the benchmark with status 3.
inline double command_seconds(std::vector<std::string> args, int& status) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) std::exit(3);
  int wait_status = 0;
  waitpid(pid, &wait_status, 0);
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  posix_spawn_file_actions_destroy(&actions);
  status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1;
  return s;
}

inline double command_seconds(std::vector<std::string> args) {
  int status = 0;
  return command_seconds(std::move(args), status);
}

}  // namespace bench
