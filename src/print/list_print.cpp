#include "print/list_print.h"

#include "entries/list_line.h"
#include "print/print_job.h"
#include "print/print_pages.h"
#include "print/program.h"
#include "screen/screen.h"

namespace print {

void print_list(Program& app, int list_field, const std::vector<std::string>& lines) {
  // The printer error window takes the whole screen: the list comes back as it stood.
  const screen::Screen shown = app.screen;
  PrintJob job(app);
  job.at(kListColumn, entries::column_heading_line(list_field));
  job.end_line();
  job.blank_lines(1);
  for (const std::string& line : lines) {
    if (job.stopped()) break;
    job.at(kListColumn, line);
    job.end_line();
  }
  job.end();
  app.screen = shown;
}

}  // namespace print
