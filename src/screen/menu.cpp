/*
 * Draws a menu as a frame, a title band, a separator and its items, and moves a highlight over the
 * items as keys arrive. menu_box draws the fixed parts and hands over to menu_selection, which
 * repaints only item rows and so can run again on a box still on the screen. Row positions and the
 * box's height both follow from the item count, so the same texts and place must be passed each
 * time.
 */
#include "screen/menu.h"

#include "platform/keys.h"
#include "screen/console.h"
#include "screen/keyboard_input.h"
#include "text/text.h"

namespace screen {
namespace {

// Text 0 is the title, so five texts make four items; an empty list gives 0 instead of -1.
int item_count(const MenuTexts& texts) {
  return texts.empty() ? 0 : int(texts.size()) - 1;
}

// The border, title and separator take rows top to top + 2, so item 1 of a box at row 7 is on row
// 10.
void write_item(Console& c, const MenuTexts& texts, const MenuPlace& p, int i, Role role) {
  coloured_write(c.screen, texts[i], 0, p.top + i + 2, p.left + 2, role_attribute(c.screen, role));
}

}  // namespace

int menu_box(Console& c, const MenuTexts& texts, const MenuPlace& p, int selection) {
  Screen& s = c.screen;
  int n = item_count(texts);
  std::uint8_t attr = set_colour_role(s, Role::kOrdinary);
  int right = p.left + p.width - 1;
  framed_panel(s, attr, 1, attr, 0, p.top, p.left, p.top + n + 3, right);
  std::string separator = "\xC3" + std::string(p.width - 2, '\xC4') + "\xB4";
  coloured_write(s, separator, 0, p.top + 2, p.left, attr);
  menu_title_band(c, texts, p);
  set_colour_role(s, Role::kOrdinary);
  return menu_selection(c, texts, p, selection);
}

int menu_selection(Console& c, const MenuTexts& texts, const MenuPlace& p, int selection) {
  int n = item_count(texts);
  // Returns n + 1, the same answer as Esc, without reading a key; the modulo below also needs n
  // above 0.
  if (n == 0) return 1;
  if (selection < 1 || selection > n) selection = 1;
  show_cursor(c.screen, false);
  for (int i = 1; i <= n; ++i) write_item(c, texts, p, i, Role::kOrdinary);
  write_item(c, texts, p, selection, Role::kHighlight);
  for (;;) {
    std::string key = read_key(c);
    if (key == keys::kReturn) return selection;
    if (key == keys::kEsc) return n + 1;
    int step = (key == keys::kDown || key == "2") ? 1 : (key == keys::kUp || key == "8") ? -1 : 0;
    if (step == 0) {
      beep(c);
      continue;
    }
    write_item(c, texts, p, selection, Role::kOrdinary);
    // Adding n keeps the remainder from going negative: with 4 items, Up from 1 gives (0 - 1 + 4)
    // % 4 + 1 = 4, and Down from 4 gives (3 + 1 + 4) % 4 + 1 = 1.
    selection = (selection - 1 + step + n) % n + 1;
    write_item(c, texts, p, selection, Role::kHighlight);
  }
}

void menu_title_band(Console& c, const MenuTexts& texts, const MenuPlace& p) {
  Screen& s = c.screen;
  std::uint8_t band = set_colour_role(s, Role::kHighlight);
  coloured_write(s, std::string(p.width - 4, ' '), 0, p.top + 1, p.left + 2, band);
  const std::string& title = texts.empty() ? std::string() : texts[0];
  int col = p.left + int(text::round_half_even((p.width - double(title.size())) / 2));
  direct_write(s, title, 0, p.top + 1, col);
}

MenuArea box_area(const MenuTexts& texts, const MenuPlace& p) {
  return {p.top, p.top + item_count(texts) + 3, p.left, p.left + p.width - 1};
}

void erase_menu_area(Console& c, const MenuArea& area) {
  if (!area.bottom) return;
  Screen& s = c.screen;
  std::uint8_t attr = set_colour_role(s, Role::kOrdinary);
  std::string blanks(area.right - area.left + 1, ' ');
  for (int r = area.top; r <= area.bottom; ++r) coloured_write(s, blanks, 0, r, area.left, attr);
}

}  // namespace screen
