#pragma once
// The program's shared state: one App, made of one plain struct per subsystem, built by main on
// the real devices and by tests on their doubles. An App is the console its screens work on,
// with the rest of the program's state around it.

#include "app/entries_state.h"
#include "app/info_state.h"
#include "app/print_state.h"
#include "app/record_buffer.h"
#include "app/search_state.h"
#include "app/shell_state.h"
#include "app/tables.h"
#include "app/upward_calls.h"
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
  store::RecordBuffer current;   // record buffer 1: the entry being worked on
  store::RecordBuffer compared;  // record buffer 2: the entry compared with it, or the criteria
  entries::State entries;
  print::State print;
  search::State search;
  info::State info;
  app::UpwardCalls upward;  // filled in by the shell at start-up
};
