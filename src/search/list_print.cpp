/*
 * Beeps for a print request and ignores the line range.
 */
#include "search/list_print.h"

#include "app/app.h"
#include "screen/keyboard_input.h"

namespace search {

void print_list_lines(App& app, int, int) {
  screen::beep(app);
}

}  // namespace search
