#pragma once
// The calls the floors below make of the features above them, filled in once at start-up.

struct App;

namespace shell {

void fill_upward_calls(App& app);

}  // namespace shell
