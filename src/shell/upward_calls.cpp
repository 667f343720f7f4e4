#include "shell/upward_calls.h"

#include "app/app.h"
#include "info/biographies.h"

namespace shell {

void fill_upward_calls(App& app) {
  app.upward.show_biographies = info::show_biographies;
}

}  // namespace shell
