/*
 * Keeps the list of marked entry numbers in the program's state, where the count and the vector
 * change together, and reports each mark on screen.
 */
#include "entries/mark_entry.h"

#include "entries/program.h"
#include "screen/keyboard_input.h"
#include "screen/prompts.h"

namespace entries {

void mark_entry(Program& app) {
  State& st = app.entries;
  screen::Screen& s = app.screen;
  if (st.number_of_marks >= kMaxMarks) {
    screen::locate(s, 22, 1);
    screen::clear_rows(app, 3);
    screen::locate(s, 22, 21);
    screen::print_line(s, "No more entries may be marked. Press");
    screen::locate(s, 23, 21);
    screen::print(s, "any key to continue: ");
    screen::read_key(app);
    return;
  }
  // The count goes up first, so the resize adds one last place for the entry: with 2 marks held,
  // the third lands in marks[2].
  ++st.number_of_marks;
  st.marks.resize(st.number_of_marks);
  st.marks[st.number_of_marks - 1] = st.current_entry;
  screen::coloured_write(s, "Marked", 0, 10, 70, screen::role_attribute(s, screen::Role::kTopLine));
  screen::set_colour_role(s, screen::Role::kOrdinary);
}

void clear_marks(Program& app) {
  app.entries.number_of_marks = 0;
  app.entries.marks.clear();
}

}  // namespace entries
