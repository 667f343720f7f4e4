#pragma once
// The program's shared state: one App, made of one plain struct per subsystem, built by main on
// the real devices and by tests on their doubles. An App is the console its screens work on,
// with the rest of the program's state around it.

#include <array>

#include "app/entries_state.h"
#include "app/info_state.h"
#include "app/print_state.h"
#include "app/record_buffer.h"
#include "app/shell_state.h"
#include "app/tables.h"
#include "app/video_file.h"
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

struct App : screen::Console {
  explicit App(Devices d)
      : screen::Console(d.terminal, d.keyboard, d.clock), io(d), tables(app::build_tables()) {}

  Devices io;
  app::Tables tables;
  shell::State shell;
  store::VideoFile file;
  std::array<store::RecordBuffer, 4> buffer;  // 1 current entry, 2 compared/criteria, 3 save area
  entries::State entries;
  print::State print;
  info::State info;
};
