#pragma once
// Printing the List view's lines: the column heading from column 3 and a blank line, then
// found items first..last, one line each, as one print job. No page breaks, margins or pauses.

struct App;

namespace print {

// list_field: the field whose layout the found items' lines have.
void print_list(App& app, int list_field, int first, int last);

}  // namespace print
