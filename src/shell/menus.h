#pragma once
// The menus of the program as data (title, items, place, starting bar, header text) and the one
// way every subsystem shows them: run_menu draws the menu screen when it is not up, draws the
// box unless it is still there, and returns the chosen item.

#include <string>

#include "screen/menu.h"
#include "shell/shell_state.h"

struct App;

namespace shell {

// Title and items as shown (the Access items name the file kind word, the Index items the
// order names).
screen::MenuTexts menu_texts(const App& app, MenuId menu);
screen::MenuPlace menu_place(MenuId menu);
// The heading's title on the menu's screen.
std::string header_text(const App& app, MenuId menu);
// Where the bar starts when the caller does not say.
int starting_item(const App& app, MenuId menu);
// The menu whose menu-drawn flag the menu uses: its own, but Search from Print shares the View
// menu's.
MenuId drawn_flag(MenuId menu);
// What Esc blanks of the menu's box; empty for the Access menu, which is never erased.
screen::MenuArea erase_area(const App& app, MenuId menu);

// Clears the screen and draws the frame, the heading with the menu's header text and the status
// panel; every menu box is gone afterwards, so every menu-drawn flag is cleared.
void draw_menu_screen(App& app, MenuId menu);

// Shows the menu and returns 1..N, or N + 1 for Esc. The menu screen is drawn first when the
// screen-frame flag is false; the box is drawn unless its menu-drawn flag says it is still on
// the screen (the Access and Main boxes are always drawn). A start item of 0 starts the bar on
// the menu's own starting item. After a choice the box stays and its flag is set; Esc erases
// the box and clears the flag.
int run_menu(App& app, MenuId menu, int start_item = 0);

}  // namespace shell
