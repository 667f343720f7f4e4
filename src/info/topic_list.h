#pragma once
// The small lists read long before they are shown: instruction topics, a video file's facts and
// the biography table. Loading never shows anything; a missing file gives an empty list.

#include <string>
#include <string_view>
#include <vector>

struct App;

namespace info {

std::vector<std::string> read_topic_list(App& app, std::string_view dos_name);
void load_biography_table(App& app);
// Start-up: "TU1.V0" into the instruction topics, "ZNXPTR.BIO" into the biography table.
void load_start_up_lists(App& app);

}  // namespace info
