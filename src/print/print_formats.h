#pragma once
// What goes on paper for one entry, and the blocks printed in front of a print run: the entry
// number prefix, the page heading, the entry range line, the Entry format and the Evaluation
// form and the Line listing (the labels are in print/labels.h). Every line they print is counted on
// the page.

#include "print/print_pages.h"
#include "store/record_buffer.h"

namespace print {

// The current entry's number and "." from column 1; the line goes on with the format's first
// text (on the next printer line when the number is too long for that: a line counted too).
void entry_number_prefix(Pages& pages);
// "File: ", the video file's name, the sort order and today's date; a blank line.
void page_heading(Pages& pages);
// "Entries ", the first and the last number of a print by number; a blank line.
void entry_range_line(Pages& pages, int first, int last);

// Labels and values, a page check after each line. A coded value that has no name prints as
// nothing; so does a Yes/No field that holds neither.
void entry_format(Pages& pages, const store::RecordBuffer& entry);
void evaluation_form(Pages& pages, const store::RecordBuffer& entry);

// The entry's list line from column 3, in the layout of the context's list field; no page check
// follows (the print run looks at the page before each entry).
void line_listing(Pages& pages, const store::RecordBuffer& entry);

// The entry in the context's format (1..5); nothing for another.
void print_entry(Pages& pages, const store::RecordBuffer& entry);

}  // namespace print
