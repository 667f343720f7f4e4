#include "print/setup_line.h"
#include "screen/keys.h"

namespace print {

// Stands in until the printer setup lines are written: every line ends at once.
std::string setup_line_edit(App&, int) {
  return keys::kEsc;
}

}  // namespace print
