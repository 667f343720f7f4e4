// Builds the real devices and runs the program, or runs the command its arguments name.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "info/program_files.h"
#include "platform/curses_console.h"
#include "platform/disk_files.h"
#include "platform/printer_stream.h"
#include "platform/system_clock.h"
#include "shell/app.h"
#include "shell/command_line.h"
#include "shell/startup.h"

namespace {

std::string printer_target() {
  const char* target = std::getenv("ZORNIX_PRINTER");
  // getenv gives null for an unset variable, which a std::string cannot be made from.
  return target ? target : "";
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  shell::StartRequest start;
  if (!shell::full_screen_start(args, start)) return shell::run_command(args, std::cout, std::cerr);

  std::unique_ptr<platform::DiskFiles> files = platform::DiskFiles::from_environment();
  files->set_program_file_sets(info::program_file_sets());
  // A video file named to be opened must be there before the terminal is taken over.
  if (!start.path.empty() && !shell::reach_start_file(start, *files, std::cerr)) return 2;
  platform::PrinterStream printer(printer_target());
  platform::SystemClock clock;

  std::unique_ptr<platform::CursesConsole> console;
  try {
    console = std::make_unique<platform::CursesConsole>();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zornix: %s\n", e.what());
    return 1;
  }

  auto app = std::make_unique<App>(Devices{*console, *console, clock, *files, printer});
  app->shell.title_lasts = shell::title_seconds(std::getenv("ZORNIX_TITLE_SECONDS"));
  try {
    shell::run_program_as_asked(*app, start);
  } catch (const platform::Terminated& stop) {
    console.reset();  // the terminal as it was before the run
    return 128 + stop.signal;
  } catch (const std::exception& e) {
    console.reset();
    std::fprintf(stderr, "zornix: %s\n", e.what());
    return 1;
  }
  console->finish(app->screen.frame());
  return 0;
}
