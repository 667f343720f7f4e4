#pragma once
// The whole program: one App per run, built by main on the real devices and by tests on their
// doubles; no globals. It is the Program of every floor, with the shell's state on top, and it
// comes with the calls up from the floors below wired to the floors above that answer them.

#include "info/program.h"
#include "shell/shell_state.h"

struct App : info::Program {
  explicit App(Devices d);
  // The calls up act on this App: it stays where it was built.
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  shell::State shell;
};
