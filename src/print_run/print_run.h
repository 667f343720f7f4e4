#pragma once
// The print run: each selected entry printed in the chosen format, to the printer with its
// pages, pauses and copies, or to the screen a page at a time; a pending Esc before an entry
// ends it. The runs of a search (the walk started for it), of the marked entries, of a range of
// numbers, and of blank evaluation forms. Every run prints into one print job, which its
// caller ends however the run ended.

#include "print/print_job.h"
#include "print/print_pages.h"
#include "print_run/print_request.h"

namespace search {
struct Program;
struct State;
}  // namespace search

namespace print_run {

// What a search run prints after its page heading: the criteria of its kind, from the search.
using CriteriaBlock = void (*)(print::Pages&, const search::State&);

// The matches of the walk started in app.search, in its order; the copies print again what the
// first one printed.
void run_search(search::Program& app, print::PrintJob& job, const Request& request,
                CriteriaBlock criteria);
// The marked entries in marking order; marks of numbers the file does not have are passed over.
void run_marked(search::Program& app, print::PrintJob& job, const Request& request);
// Entries first..last in number order.
void run_by_number(search::Program& app, print::PrintJob& job, const Request& request, int first,
                   int last);
// An empty evaluation form for every copy, to the printer.
void run_blank_forms(search::Program& app, print::PrintJob& job);

}  // namespace print_run
