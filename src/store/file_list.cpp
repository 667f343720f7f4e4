/*
 * Lets the user pick a file from those on a disk. The pick collects the names that match an
 * ending, shows them in a grid of four columns and follows the keys until one is chosen or the
 * pick is cancelled. Names are counted from 1 in the grid, which leaves 0 free to mean cancelled.
 */
#include "store/file_list.h"

#include "platform/keys.h"
#include "platform/status.h"
#include "screen/heading.h"
#include "screen/keyboard_input.h"
#include "screen/prompts.h"
#include "store/file_access.h"
#include "store/program.h"

namespace store {
namespace {

// The name without its ending: cut at the first zero byte, then at the first dot that does not
// begin the name.
std::string stem_of(const std::string& listed) {
  std::string n = listed.substr(0, listed.find('\0'));
  std::size_t dot = n.find('.', 1);
  return dot == std::string::npos ? n : n.substr(0, dot);
}

void write_name(Program& app, const std::vector<std::string>& names, int k, screen::Role role) {
  // Fills each row from left to right: name 6 goes to row 6, column 23.
  int row = 5 + (k - 1) / 4, col = 3 + 20 * ((k - 1) % 4);
  screen::coloured_write(app.screen, names[k - 1], 0, row, col,
                         screen::role_attribute(app.screen, role));
}

}  // namespace

// The status tells how the listing ended: 0 if it stopped at kFileListNames names, otherwise
// whatever the last search returned, be it the end of the files or a disk error.
NameList list_names(Program& app, const std::string& prefix, std::string_view extension) {
  NameList list;
  std::string name;
  int status = find_first(app, prefix + "*" + std::string(extension), name);
  while (status == 0) {
    list.names.push_back(stem_of(name));
    if (static_cast<int>(list.names.size()) >= kFileListNames) break;
    status = find_next(app, name);
  }
  list.status = status;
  return list;
}

// Needs at least one name, as the first is highlighted at once; pick_file sees to that.
int grid_picker(Program& app, const std::vector<std::string>& names, const std::string& title) {
  screen::Screen& s = app.screen;
  int n = static_cast<int>(names.size());
  screen::show_cursor(s, false);
  screen::set_colour_role(s, screen::Role::kOrdinary);
  screen::clear_screen(s);
  screen::screen_frame(app);
  screen::screen_heading(app, title);
  screen::choice_help_lines(app);
  for (int k = 1; k <= n; ++k) write_name(app, names, k, screen::Role::kFrame);
  int current = 1;
  write_name(app, names, current, screen::Role::kHighlight);
  for (;;) {
    std::string key = screen::read_key(app);
    int next = current;
    if (key == keys::kReturn) return current;
    if (key == keys::kEsc) return 0;
    if (key == keys::kDown || key == "2") {
      // Down and Up stop at the last and first name, while Right and Left wrap round. With 6
      // names, Down from 3 would be 7 and so lands on 6.
      next = current + 4 > n ? n : current + 4;
    } else if (key == keys::kUp || key == "8") {
      next = current - 4 < 1 ? 1 : current - 4;
    } else if (key == keys::kRight || key == "6") {
      next = current == n ? 1 : current + 1;
    } else if (key == keys::kLeft || key == "4") {
      next = current == 1 ? n : current - 1;
    } else {
      screen::beep(app);
      continue;
    }
    // The old name is redrawn before the new one, so the highlight survives when a key leaves the
    // choice where it was.
    write_name(app, names, current, screen::Role::kFrame);
    current = next;
    write_name(app, names, current, screen::Role::kHighlight);
  }
}

// Returns the name without its ending or the prefix, and an empty string both for <Esc> and when
// there is nothing to list.
std::string pick_file(Program& app, const std::string& prefix, const FileKind& kind) {
  NameList list = list_names(app, prefix, kind.list_extension);
  const std::string w(kind.word);
  if (list.names.empty()) {
    screen::Screen& s = app.screen;
    screen::beep(app);
    std::uint8_t attr = screen::set_colour_role(s, screen::Role::kOrdinary);
    bool ended = list.status == 0 || list.status == status::kNoMoreFiles;
    screen::coloured_write(
        s, ended ? "There are no " + w + " files on the disk." : "Having trouble reading the disk.",
        0, 20, 3, attr);
    screen::locate(s, 21, 3);
    screen::press_key_prompt(app, 3);
    return {};
  }
  int k = grid_picker(app, list.names, "Select a " + w + " file -- <Esc> to cancel");
  return k == 0 ? std::string() : list.names[k - 1];
}

}  // namespace store
