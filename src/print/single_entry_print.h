#pragma once
// Printing the entry on view (Entry view P, the add loop's (P)rint): the user picks a format
// on the prompt rows and it is printed at once, without page checks, margins, entry number or
// the blank lines that complete a label, as often as the user likes, until Esc. All of it is
// one print job.

#include "app/record_buffer.h"

namespace print {

struct Program;

// list_field: the field whose list layout a Line listing has (that of the search the entry
// was found by).
void single_entry_print(Program& app, const store::RecordBuffer& entry, int list_field);

}  // namespace print
