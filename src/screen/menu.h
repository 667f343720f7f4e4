#pragma once
// Menu boxes: a framed box with a title band and a list of items, chosen with a moving bar.
// Menu texts are numbered from 0: text 0 is the title, texts 1..N the items, each shown exactly
// as stored (with its surrounding blanks).

#include <string>
#include <vector>

#include "screen/console.h"

namespace screen {

using MenuTexts = std::vector<std::string>;

struct MenuPlace {
  int top = 1;
  int left = 1;
  int width = 3;
};

// Draws the box with its title band, then runs the selection on it. Returns the chosen item
// 1..N, or N + 1 for Esc.
int menu_box(Console& c, const MenuTexts& texts, const MenuPlace& place, int selection);
// Runs the selection on a box already on the screen: Down or "2" and Up or "8" move the bar
// (wrapping round), Return chooses, Esc gives N + 1, every other key beeps.
int menu_selection(Console& c, const MenuTexts& texts, const MenuPlace& place, int selection);
// The highlighted band on the box's first inner row with the title centred on it.
void menu_title_band(Console& c, const MenuTexts& texts, const MenuPlace& place);

// A rectangle of the screen, rows and columns inclusive; empty when bottom is 0.
struct MenuArea {
  int top = 0;
  int bottom = 0;
  int left = 0;
  int right = 0;
  bool overlaps(const MenuArea& other) const {
    return bottom && other.bottom && top <= other.bottom && other.top <= bottom &&
           left <= other.right && other.left <= right;
  }
};

// The rectangle a menu box of these texts covers at this place.
MenuArea box_area(const MenuTexts& texts, const MenuPlace& place);

// Blanks the area a menu box covered, in the ordinary colour; an empty area leaves the screen
// as it is.
void erase_menu_area(Console& c, const MenuArea& area);

}  // namespace screen
