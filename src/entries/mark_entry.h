#pragma once

struct App;

namespace entries {

// Appends the current entry number to the marked-entries list (at most 200 marks).
void mark_entry(App& app);

}  // namespace entries
