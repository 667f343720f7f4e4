#pragma once
// The program's shared state: one App, made of one plain struct per subsystem, built by main on
// the real devices and by tests on their doubles.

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
#include "screen/input_state.h"
#include "screen/screen.h"

struct Devices {
  platform::Terminal& terminal;
  platform::Keyboard& keyboard;
  platform::Clock& clock;
  platform::Files& files;
  platform::Printer& printer;
};

struct App {
  explicit App(Devices d) : io(d), tables(app::build_tables()) {}

  Devices io;
  screen::Screen screen;
  screen::InputState input;
  app::Tables tables;
  shell::State shell;
  store::VideoFile file;
  std::array<store::RecordBuffer, 4> buffer;  // 1 current entry, 2 compared/criteria, 3 save area
  entries::State entries;
  print::State print;
  info::State info;
};
