/*
 * Draws the screen on which a new file is named and returns the name typed there. The names
 * already on the disk are listed first, and working_row follows the last row used, so the dividing
 * line, the explanation and the input row move down with the length of the list. The typed name is
 * then checked in a loop until it is valid or the user cancels.
 */
#include "store/new_file_name.h"

#include <algorithm>

#include "platform/keys.h"
#include "screen/heading.h"
#include "screen/prompts.h"
#include "store/file_list.h"
#include "store/program.h"
#include "text/text.h"

namespace store {
namespace {

// Ten rows of four names keep the explanation inside the frame and the input row on the
// screen; a longer list shows nine rows and a line telling how many more there are.
constexpr int kNamesFitting = 40;
constexpr int kNamesShownOfMore = 36;

}  // namespace

// Only the first eight characters are tested: "MY_FILMS COLLECTION" passes because its blank is
// the ninth, while "MY FILMS" fails. Small letters fail too, so the name has to be in upper case
// before the call.
bool valid_file_name(const std::string& name) {
  std::string first = name.substr(0, 8);
  return !first.empty() && std::all_of(first.begin(), first.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
}

std::string name_new_file(Program& app, const std::string& prefix, const FileKind& kind) {
  screen::Screen& s = app.screen;
  const std::string w(kind.word);
  screen::show_cursor(s, false);
  screen::set_colour_role(s, screen::Role::kOrdinary);
  screen::clear_screen(s);
  screen::screen_frame(app);
  screen::screen_heading(app, "Name the new " + w + " file -- <Esc> to cancel");
  std::uint8_t ordinary = screen::set_colour_role(s, screen::Role::kOrdinary);

  NameList list = list_names(app, prefix, kind.list_extension);
  int working_row = 5;
  if (list.names.empty()) {
    screen::coloured_write(s, "There are no " + w + " files on the disk.", 0, 5, 3, ordinary);
  } else {
    screen::coloured_write(s, "The following " + w + " files are on the disk: ", 0, 5, 3, ordinary);
    int listed = static_cast<int>(list.names.size());
    int shown = listed > kNamesFitting ? kNamesShownOfMore : listed;
    // Four names to a row, at columns 3, 23, 43 and 63: the fifth name starts row 8.
    for (int k = 1; k <= shown; ++k) {
      working_row = 7 + (k - 1) / 4;
      screen::coloured_write(s, list.names[k - 1], 0, working_row, 3 + 20 * ((k - 1) % 4),
                             ordinary);
    }
    // With 41 names, 36 fill rows 7 to 15 and row 16 says "... and 5 more". Exactly 40 names also
    // end on row 16, so the input row is 24 at the lowest.
    int more = static_cast<int>(list.names.size()) - shown;
    if (more > 0) {
      ++working_row;
      screen::coloured_write(s, "... and" + std::to_string(more).insert(0, " ") + " more", 0,
                             working_row, 3, ordinary);
    }
  }
  std::uint8_t frame = screen::role_attribute(s, screen::Role::kFrame);
  // The two end characters and the 78 between them span columns 1 to 80.
  screen::coloured_write(s, "\xC7" + std::string(78, '\xC4') + "\xB6", 0, working_row + 2, 1,
                         frame);
  int first = working_row + 4;
  screen::coloured_write(
      s, "Enter the name of the new " + w + " file.  The first eight characters must be", 0, first,
      3, ordinary);
  screen::coloured_write(s, "letters, numbers, or the underline character ( _ ).  If a file", 0,
                         first + 1, 3, ordinary);
  screen::coloured_write(s,
                         "with the same name exists, it will be replaced.  Press <Esc> to cancel.",
                         0, first + 2, 3, ordinary);
  // An invalid name brings no message: the loop starts again on the same row with a fresh
  // LineInput.
  for (;;) {
    screen::LineInput in;
    in.row = first + 4;
    in.max_length = 20;
    in.upper = true;
    screen::locate(s, in.row, 30);
    screen::line_input(app, in);
    // An empty line cancels just as <Esc> and Ctrl-C do, and is caught before the validity test,
    // which would refuse it and ask again.
    if (in.text.empty() || in.ending_key == keys::kEsc || in.ending_key == keys::kCtrlC) return {};
    text::upper_case(in.text);
    // The whole name is returned, up to 20 characters, not just the eight that were tested.
    // Whether it is already in the list is not looked at.
    if (valid_file_name(in.text)) return in.text;
  }
}

}  // namespace store
