/*
 * Asks for an entry number in a small panel and starts the entry-order walk at that entry. The
 * question repeats until a number in range is entered or the line ends with a key other than
 * Return. The entry is read before the walk starts, and its status decides whether the walk is
 * over at once.
 */
#include "search/number_search.h"

#include <string>

#include "platform/keys.h"
#include "screen/keyboard_input.h"
#include "screen/prompts.h"
#include "search/program.h"
#include "search/walk.h"
#include "store/entry_record.h"
#include "text/text.h"

namespace search {
namespace {

constexpr int kTop = 19, kBottom = 22, kLeft = 3, kRight = 55;
// The prompt fills columns 5 to 45, so typing starts one blank after it.
constexpr int kNumberRow = 21, kNumberColumn = 47;

void draw_question(Program& app) {
  screen::Screen& s = app.screen;
  const std::uint8_t attr = s.attribute();
  screen::framed_panel(s, attr, 2, attr, 0, kTop, kLeft, kBottom, kRight);
  screen::locate(s, 20, 5);
  screen::print(s,
                "Entries are numbered from 1 to " + std::to_string(app.file.highest_entry) + ".");
  screen::locate(s, kNumberRow, 5);
  screen::print(s, "Type the entry number or <Esc> to cancel:");
}

// Writes blanks over the panel's 53 columns; what it covered is not put back.
void erase_question(Program& app) {
  screen::Screen& s = app.screen;
  for (int row = kTop; row <= kBottom; ++row)
    screen::coloured_write(s, std::string(kRight - kLeft + 1, ' '), 0, row, kLeft, s.attribute());
}

}  // namespace

bool start_number_search(Program& app) {
  const int highest = app.file.highest_entry;
  draw_question(app);
  for (;;) {
    screen::LineInput in;
    in.row = kNumberRow;
    // As many characters as the highest number has digits: 2 for 40.
    in.max_length = static_cast<int>(std::to_string(highest).size());
    screen::locate(app.screen, kNumberRow, kNumberColumn);
    screen::line_input(app, in);
    if (in.ending_key != keys::kReturn) {
      erase_question(app);
      return false;
    }
    const double n = text::value(in.text);
    // With a highest number of 0 every number is refused, and only cancelling ends the loop.
    if (n < 1 || n > highest) {
      screen::beep(app);
      continue;
    }
    const int entry = static_cast<int>(n);
    store::RecordBuffer read;
    if (store::read_entry(app, entry, read) != 0) return false;
    start_number_walk(app, entry);
    // An entry not in use: the walk has nothing to find, and the view asks whether to type
    // another number.
    if (read.status != 1) app.search.walk.at_end = true;
    return true;
  }
}

}  // namespace search
