#pragma once
// The pages of a print: what the print run tells the formats (the print context), the page line
// count and the page mechanics: run start, page check, page break (with the paper prompt when
// the user changes the paper after each page) and top margin step.

#include <string>
#include <utility>

#include "print/print_job.h"

namespace print {

struct Program;

enum Format {
  kEntryFormat = 1,
  kEvaluationForm = 2,
  kEdgeLabel = 3,
  kTopLabel = 4,
  kLineListing = 5,
};

// Where list lines and their column heading start: in a Line listing, on paper or on the
// screen, and in the List view's print.
inline constexpr int kListColumn = 3;

// Set by the print run for the formats.
struct PrintContext {
  bool to_printer = true;  // the output target: printer, or the screen
  bool in_run = true;      // a print run; false for the single-entry print
  int format = kEntryFormat;
  std::string order_name;   // the sort order of the run, for the page heading
  std::string search_kind;  // the search kind of the run
  int entry_number = 0;     // the current entry
  int list_field = 0;       // the field whose list layout a Line listing has (0: Title's)
};

class Pages {
 public:
  // Reads the printer settings of app as they are at each step.
  Pages(Program& app, PrintJob& job, PrintContext context)
      : app(app), job(job), context(std::move(context)) {}

  // The page line count becomes 0; to the printer with several entries to a page, the top
  // margin is printed.
  void run_start();
  // Ends the line and counts the printer lines it took.
  void line();
  // The same, then the page check.
  void checked_line();
  void blank_lines(int n);
  // In a print run with several entries to a page: a page break when fewer than 6 lines are left.
  void page_check();
  // Ends the page and starts the next at its top margin; with a pause after each page the user
  // is asked for new paper first, and any key but Return ends the run. Without the list
  // heading, a caller that heads the new page itself puts it below its own heading.
  void page_break(bool with_list_heading = true);
  // Ends the page: blank lines to its end unless the user changes the paper after each page;
  // the count becomes 0. The page break without its pause and top margin.
  void end_page();
  // The top margin, then in a Line listing run the list heading (unless told otherwise).
  void top_margin(bool with_list_heading = true);
  // The column heading of the Line listing from column 3, and a blank line.
  void list_heading();

  // The run is over: the paper prompt was answered with another key than Return, or the user
  // gave the printer up. Nothing more is printed.
  bool ended() const { return job.stopped(); }

  Program& app;
  PrintJob& job;
  PrintContext context;
  int line_count = 0;  // lines on the current page, top margin included

 private:
  void top_margin_lines();
  bool paper_changed();
};

}  // namespace print
