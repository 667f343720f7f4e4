#pragma once
// Import a std. text file and Import a \ text file: the entries of a text file (see
// text_file_entries.h) added to an empty video file as entries 1, 2, 3 ... A file that holds
// entries is refused, and so is one where entries written when the program stopped wait to be
// recovered: an import never writes over an entry. The empty file's indexes and free-entry list
// are emptied first, and the records of its deleted entries blanked, so that none of them is
// taken for an entry later. Any key stops the import after the entry being stored; the end
// says how many entries came in.

#include "maint/text_file_entries.h"

namespace search {
struct Program;
}

namespace maint {

void import_text_file(search::Program& app, TextFormat format);

}  // namespace maint
