#pragma once
// Printing the List view's lines: the column heading from column 3 and a blank line, then the
// lines, one each, as one print job. No page breaks, margins or pauses.

#include <string>
#include <vector>

namespace print {

struct Program;

// list_field: the field whose layout the lines have.
void print_list(Program& app, int list_field, const std::vector<std::string>& lines);

}  // namespace print
