/*
 * Builds the floors below on the devices first, then wires their upward calls to this finished
 * base.
 */
#include "shell/app.h"

#include "shell/upward_calls.h"

App::App(Devices d) : info::Program(d) {
  shell::fill_upward_calls(*this);
}
