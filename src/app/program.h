#pragma once
// The program as every floor sees it: the console its screens work on, the devices and the
// shared tables. Each floor with state of its own extends the Program of the floor below it
// with that state (store::Program with the selected video file, entries::Program with the marks
// and the entry being worked on, ...), and its code takes that Program: a function's signature
// says which floors' state it may touch. The App, at the top, is the whole program.

#include "app/tables.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/printer.h"
#include "platform/terminal.h"
#include "screen/console.h"

struct Devices {
  platform::Terminal& terminal;
  platform::Keyboard& keyboard;
  platform::Clock& clock;
  platform::Files& files;
  platform::Printer& printer;
};

namespace app {

struct Program : screen::Console {
  explicit Program(Devices d)
      : screen::Console(d.terminal, d.keyboard, d.clock), io(d), tables(build_tables()) {}

  Devices io;
  Tables tables;
};

}  // namespace app
