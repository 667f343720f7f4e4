#pragma once
// Create a text file: every entry in use of the open video file, in entry-number order, one
// export line each (see text_file_entries.h), in a new ".TXT" file with an 8.3 name, so that
// the imports list it again. The video file is only read.

namespace search {
struct Program;
}

namespace maint {

void export_text_file(search::Program& app);

}  // namespace maint
