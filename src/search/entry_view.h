#pragma once
// The Entry view: the walk shows each match on the entry form, and the user edits, deletes,
// marks or hot-lists it and walks back and forward through the found list, until leaving the
// search or changing it.

struct App;

namespace search {

enum class Leave { kMainMenu, kSearchMenu, kChangeSearch };

// Runs from the start of the walk set up by the kind's criteria.
Leave entry_view(App& app);

}  // namespace search
