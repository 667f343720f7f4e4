#pragma once
// The small lists read long before they are shown: instruction topics, a video file's facts and
// the biography table. Loading never shows anything; a missing file gives an empty list. Their
// files, like the texts they lead to, may end their lines in CR LF or in LF alone.

#include <string>
#include <string_view>
#include <vector>

namespace info {

struct Program;

// The file's first count bytes (or fewer) in one read, without the error window; false when it
// cannot be opened or read.
bool read_file_start(Program& app, std::string_view dos_name, std::size_t count,
                     std::string& bytes);
// The text cut at its line ends. A last line without a line end is a line when it holds
// anything; nothing after the last line end is no line.
std::vector<std::string> lines_of(std::string_view text);

std::vector<std::string> read_topic_list(Program& app, std::string_view dos_name);
void load_biography_table(Program& app);
// Start-up: "TU1.V0" into the instruction topics, "ZNXPTR.BIO" into the biography table.
void load_start_up_lists(Program& app);

}  // namespace info
