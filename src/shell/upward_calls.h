#pragma once
// The calls the floors below make of the features above them (store/upward_calls.h), filled in
// once at start-up with the App they act on.

struct App;

namespace shell {

void fill_upward_calls(App& app);

}  // namespace shell
