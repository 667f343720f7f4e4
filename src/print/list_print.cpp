#include "print/list_print.h"

#include <algorithm>

#include "app/app.h"
#include "entries/list_line.h"
#include "print/print_job.h"
#include "print/print_pages.h"
#include "screen/screen.h"

namespace print {

void print_list(App& app, int list_field, int first, int last) {
  const std::vector<search::FoundItem>& found = app.search.found;
  // The printer error window takes the whole screen: the list comes back as it stood.
  const screen::Screen shown = app.screen;
  PrintJob job(app);
  job.at(kListColumn, entries::column_heading_line(list_field));
  job.end_line();
  job.blank_lines(1);
  last = std::min(last, static_cast<int>(found.size()));
  for (int n = std::max(first, 1); n <= last && !job.stopped(); ++n) {
    job.at(kListColumn, found[n - 1].line);
    job.end_line();
  }
  job.end();
  app.screen = shown;
}

}  // namespace print
