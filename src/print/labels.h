#pragma once
// Cassette labels: an edge label of up to four lines and a top label of up to six, printed
// from column 1. A label has one line fewer than its spacing setting at most; in a print run
// blank lines bring it to its spacing, so that the tops of the labels stay that many lines
// apart. Labels are not counted on the page and never break it.

#include "print/print_pages.h"
#include "store/record_buffer.h"

namespace print {

void edge_label(Pages& pages, const store::RecordBuffer& entry);
void top_label(Pages& pages, const store::RecordBuffer& entry);

}  // namespace print
