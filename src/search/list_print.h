#pragma once
// Printing from the List view: the column heading and found items first..last, on the printer,
// with no page breaks.

struct App;

namespace search {

// Until the print run's printer handling is joined to the List view, the keys that print only
// beep.
void print_list_lines(App& app, int first, int last);

}  // namespace search
