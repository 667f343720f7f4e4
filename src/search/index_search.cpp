/*
 * Turns a Start and a Stop value typed by the user into a run of slots in one index and starts a
 * walk over it. start_index_search loops from the menu to the range window to the check for
 * entries, and goes round again whenever a step yields nothing to walk. The window keeps its two
 * texts until index_range makes a forward range of them. Nothing here reads a record: the test for
 * an empty range looks only at the slot table in memory.
 */
#include "search/index_search.h"

#include <algorithm>
#include <array>

#include "platform/keys.h"
#include "screen/keyboard_input.h"
#include "screen/message_box.h"
#include "screen/prompts.h"
#include "search/program.h"
#include "search/walk.h"
#include "store/record_layout.h"
#include "store/title_key.h"
#include "text/text.h"

namespace search {
namespace {

constexpr int kYearIndex = 5;
// Text from column 57 then ends at column 77 at the latest, which leaves column 78 for the cursor
// before the frame at 79.
constexpr int kMaxValue = 21;

// The range window at the right of the screen.
constexpr int kTop = 4, kBottom = 11, kLeft = 48, kRight = 79;
constexpr int kWidth = kRight - kLeft + 1;
constexpr int kValueColumn = 57;
constexpr int kStartRow = 7, kStopRow = 8;

// Index 1 gets the further step through title_key, so "The Godfather" is looked up under GO, not
// TH.
std::string key_of(int index, std::string value) {
  text::key_upper_case(value);
  return index == 1 ? store::title_key(value) : value;
}

void draw_window(Program& app, int index, const std::array<std::string, 2>& values) {
  screen::Screen& s = app.screen;
  const std::uint8_t ordinary = screen::set_colour_role(s, screen::Role::kOrdinary);
  screen::framed_panel(s, ordinary, 2, ordinary, 0, kTop, kLeft, kBottom, kRight);
  const std::string separator = "\xC7" + std::string(kWidth - 2, '\xC4') + "\xB6";
  for (int row : {6, 9}) screen::direct_write(s, separator, 0, row, kLeft);
  const std::uint8_t bar = screen::role_attribute(s, screen::Role::kHighlight);
  screen::coloured_write(s, std::string(28, ' '), 0, 5, 50, bar);
  const std::string name = app.tables.order_names[index] + " index";
  // Centres the name in the 32 columns: 11 characters leave 10.5 on the left, rounded to the even
  // 10, so the name starts at column 58.
  const int col =
      kLeft +
      static_cast<int>(text::round_half_even((kWidth - static_cast<int>(name.size())) / 2.0));
  screen::coloured_write(s, name, 0, 5, col, bar);
  screen::direct_write(s, "<Esc> done, <Ctrl>C cancel", 0, 10, 50);
  screen::direct_write(s, "Start:", 0, kStartRow, 50);
  screen::direct_write(s, "Stop:", 0, kStopRow, 50);
  screen::direct_write(s, values[0], 0, kStartRow, kValueColumn);
  screen::direct_write(s, values[1], 0, kStopRow, kValueColumn);
}

void erase_window(Program& app) {
  const std::uint8_t ordinary = screen::role_attribute(app.screen, screen::Role::kOrdinary);
  for (int row = kTop; row <= kBottom; ++row)
    screen::coloured_write(app.screen, std::string(kWidth, ' '), 0, row, kLeft, ordinary);
}

bool index_off_message(Program& app, int index) {
  if (app.file.index_on[index]) return false;
  screen::message_and_key(app, {"The " + app.tables.order_names[index] + " index",
                                "is not used in this", "data file.", "Press any key: "});
  return true;
}

// Start and Stop edited in the window until Esc gives a range that runs forward; false for
// Ctrl-C, which takes the window away.
bool edit_range(Program& app, int index, store::SlotRange& range) {
  std::array<std::string, 2> values = index == kYearIndex
                                          ? std::array<std::string, 2>{"1900", "2000"}
                                          : std::array<std::string, 2>{"A", "ZZ"};
  draw_window(app, index, values);
  const int max_length = std::min(store::field_length(store::index_field(index)), kMaxValue);
  for (int line = 0;;) {
    screen::LineInput in;
    in.row = line == 0 ? kStartRow : kStopRow;
    in.start_col = kValueColumn;
    in.max_length = max_length;
    in.text = values[static_cast<std::size_t>(line)];
    in.start_mode = 2;
    in.all_characters = true;
    screen::set_colour_role(app.screen, screen::Role::kOrdinary);
    screen::locate(app.screen, in.row, kValueColumn + static_cast<int>(in.text.size()));
    screen::show_cursor(app.screen, true);
    screen::line_input(app, in);
    values[static_cast<std::size_t>(line)] = in.text;
    if (in.ending_key == keys::kCtrlC) {
      erase_window(app);
      return false;
    }
    // Return only switches between the two lines. Any other key that ends the input, except
    // Ctrl-C, goes on to the range check.
    if (in.ending_key == keys::kReturn) {
      line = 1 - line;
      continue;
    }
    range = index_range(index, values[0], values[1]);
    if (range.last >= range.first) return true;
    // Start "D" with Stop "B" comes here: both texts stay as typed, and editing resumes at Start.
    screen::beep(app);
    line = 0;
  }
}

// A slot holding 0 has no entry; the first one that differs settles the answer.
bool range_holds_an_entry(const Program& app, store::SlotRange range) {
  for (int slot = range.first; slot <= range.last; ++slot)
    if (app.file.slots[static_cast<std::size_t>(slot)] != 0) return true;
  return false;
}

}  // namespace

// Start takes the first slot of its value and Stop the last, so "b" to "d" in index 1 runs from BA
// to DZ. A year has a single slot, so slot_of serves for both ends. The ends are never swapped,
// which lets edit_range notice a Stop before the Start.
store::SlotRange index_range(int index, const std::string& start, const std::string& stop) {
  const store::SlotRange region = store::index_region(index);
  store::SlotRange r = region;
  if (!start.empty()) r.first = store::slot_of(index, key_of(index, start));
  if (!stop.empty())
    r.last = index == kYearIndex ? store::slot_of(index, stop)
                                 : store::slot_range(index, key_of(index, stop)).last;
  r.first = std::clamp(r.first, region.first, region.last);
  r.last = std::clamp(r.last, region.first, region.last);
  return r;
}

bool start_index_search(Program& app) {
  if (!app.upward.index_menu) return false;
  for (;;) {
    app.search.criteria = Criteria{};  // every candidate is a match, whatever it holds
    int index = app.upward.index_menu(app.search.menu_screen_gone);
    // Cleared once the menu has been told, so that a later round reports true only if the screen
    // was cleared again.
    app.search.menu_screen_gone = false;
    if (index < 1 || index > kYearIndex) return false;
    if (index_off_message(app, index)) continue;
    store::SlotRange range;
    // After Ctrl-C the flag stays false, because only the window's own area was blanked and the
    // screen was not cleared.
    if (!edit_range(app, index, range)) continue;
    screen::set_colour_role(app.screen, screen::Role::kOrdinary);
    screen::clear_screen(app.screen);
    if (!range_holds_an_entry(app, range)) {
      screen::beep(app);
      app.search.menu_screen_gone = true;  // the INDEX menu comes back on a screen of its own
      continue;
    }
    start_index_walk(app, index, range);
    return true;
  }
}

}  // namespace search
