#pragma once
// The index ON flags are chosen once, when a video file is created; the Title index always
// stays on. Asking for an index that is OFF shows the index-off message.

namespace store {

struct Program;

// The index selection screen: sets app.file.index_on[1..6].
void index_selection(Program& app);

// "The <order name> index" / "is not used in this" / "data file." / "Press any key: ".
void index_off_message(Program& app, int index);

}  // namespace store
