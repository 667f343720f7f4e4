/*
 * Holds the wording, place, heading and erase area of the program's menus in one table, and runs a
 * menu from its entry. run_menu first sees that the menu screen is up, then builds the texts,
 * draws the box or reuses the one on the screen, and hands back the number chosen. What is on the
 * screen is remembered in app.shell: screen_frame_drawn for the whole screen, menu_drawn for the
 * boxes. Code that draws over the screen must reset screen_frame_drawn, or the next menu takes its
 * box to be still there.
 */
#include "shell/menus.h"

#include <string_view>
#include <vector>

#include "screen/heading.h"
#include "shell/app.h"
#include "store/file_kind.h"
#include "store/status_panel.h"

namespace shell {
namespace {

enum class Header { kProduct, kShortTitle, kTitle };

struct MenuSpec {
  screen::MenuPlace place;
  std::string_view title;
  // The position of an item is the number run_menu returns for it. The loops in menu_tree.cpp
  // index their action tables by that number and starting_item names some of them, so a change of
  // order or count here must be made there too.
  std::vector<std::string_view> items;  // "@" stands for the file kind word
  MenuId flag;                          // the menu whose menu-drawn flag it uses
  Header header;
  // What Esc blanks: rows top..bottom (0: the box's own last row), columns left..right; none
  // for the Access menu, which is never erased.
  screen::MenuArea erase;
};

// In MenuId order.
const MenuSpec kMenus[] = {
    {{4, 2, 34},
     "ACCESS MENU",
     {" Instructions & product info. ", " Select a @ file ", " Main menu ",
      " Instant scan of @ files ", " File maintenance ", " Create a new @ file ", " Exit to DOS "},
     MenuId::kAccess,
     Header::kProduct,
     {}},
    {{7, 14, 26},
     " MAIN - <Esc> to Access ",
     {" Search/edit/delete ", " Add ", " Print ", " Supplementary info. "},
     MenuId::kMain,
     Header::kShortTitle,
     {7, 14, 14, 39}},
    {{7, 20, 30},
     "FILE MAINT-<Esc> to Main",
     {" Recover lost data ", " Fix damaged file ", " Merge ", " Create a text file ",
      " Import a \\ text file ", " Import a std. text file "},
     MenuId::kFileMaintenance,
     Header::kTitle,
     {7, 16, 20, 49}},
    {{10, 20, 28},
     "SEARCH - <Esc> to Main",
     {" By fields ", " Star search ", " Free-form ", " Index ", " By number "},
     MenuId::kSearch,
     Header::kTitle,
     {10, 18, 20, 47}},
    {{9, 20, 28},
     "PRINT - <Esc> to Main",
     {" By title ", " By director ", " By male lead ", " By female lead ", " By year ",
      " By category ", " Marked entries ", " By number ", " Blank evaluation forms ",
      " Clear marked entries "},
     MenuId::kPrint,
     Header::kTitle,
     {9, 0, 20, 47}},
    {{15, 28, 29},
     "SEARCH - <Esc> to Print",
     {" By fields ", " Star search ", " Free-form "},
     MenuId::kView,
     Header::kTitle,
     {15, 0, 28, 56}},
    {{13, 26, 28}, "INDEX - <Esc> to Main", {}, MenuId::kIndex, Header::kTitle, {13, 22, 26, 53}},
    {{13, 28, 29},
     "VIEW - <Esc> back",
     {" Entry view ", " List view "},
     MenuId::kView,
     Header::kTitle,
     {13, 0, 28, 56}},
};

// The enum value is the index, so a new MenuId needs its entry at the same position in kMenus.
const MenuSpec& spec_of(MenuId menu) {
  return kMenus[static_cast<int>(menu)];
}

// Only the first "@" is replaced: " Select a @ file " with "video" gives " Select a video file ".
// An item without one comes back as it is.
std::string with_word(std::string_view item, std::string_view word) {
  std::string out(item);
  if (auto at = out.find('@'); at != std::string::npos) out.replace(at, 1, word);
  return out;
}

}  // namespace

// The title is element 0 and the items follow from 1, so the size is one more than the number of
// items, which is also the number Esc returns. The INDEX menu has no items in the table: its five
// order names and the title make six texts, and Esc there is 6.
screen::MenuTexts menu_texts(const App& app, MenuId menu) {
  const MenuSpec& m = spec_of(menu);
  screen::MenuTexts texts{std::string(m.title)};
  if (menu == MenuId::kIndex) {
    // Orders 1..5: the Category order is not offered here.
    for (int order = 1; order <= 5; ++order)
      texts.push_back(" " + app.tables.order_names[order] + " ");
    return texts;
  }
  for (std::string_view item : m.items) texts.push_back(with_word(item, store::kVideoFiles.word));
  return texts;
}

screen::MenuPlace menu_place(MenuId menu) {
  return spec_of(menu).place;
}

std::string header_text(const App& app, MenuId menu) {
  switch (spec_of(menu).header) {
    case Header::kProduct:
      return app.shell.product_title;
    case Header::kShortTitle:
      // A shorter or empty title is returned whole; "Our Family Favorites" becomes "Our Fa".
      return app.file.title.substr(0, 6);
    case Header::kTitle:
      break;
  }
  return app.file.title.substr(0, 36);
}

// The numbers are item positions in kMenus: with no entries the bar starts on " Add " (2) in the
// Main menu and on " Blank evaluation forms " (9) in the Print menu.
int starting_item(const App& app, MenuId menu) {
  bool has_entries = app.file.entry_count > 0;
  switch (menu) {
    case MenuId::kAccess:
      return app.file.selected() ? 3 : 2;
    case MenuId::kMain:
      return has_entries ? 1 : 2;
    case MenuId::kPrint:
      return has_entries ? 1 : 9;
    default:
      return 1;
  }
}

MenuId drawn_flag(MenuId menu) {
  return spec_of(menu).flag;
}

screen::MenuArea erase_area(const App& app, MenuId menu) {
  screen::MenuArea a = spec_of(menu).erase;
  // A bottom of 0 is worked out from the box itself, as for Print, whose area starts at row 9. The
  // test of top leaves the Access menu's area empty.
  if (a.top && !a.bottom)
    a.bottom = screen::box_area(menu_texts(app, menu), menu_place(menu)).bottom;
  return a;
}

void draw_menu_screen(App& app, MenuId menu) {
  screen::set_colour_role(app.screen, screen::Role::kOrdinary);
  screen::clear_screen(app.screen);
  screen::screen_frame(app);
  screen::screen_heading(app, header_text(app, menu));
  store::status_panel(app, app.entries.number_of_marks);
  app.shell.screen_frame_drawn = true;
  app.shell.menu_drawn.clear();
}

int run_menu(App& app, MenuId menu, int start_item) {
  if (!app.shell.screen_frame_drawn) draw_menu_screen(app, menu);
  screen::MenuTexts texts = menu_texts(app, menu);
  screen::MenuPlace place = menu_place(menu);
  int start = start_item > 0 ? start_item : starting_item(app, menu);
  // Looked up after draw_menu_screen, which clears the flags, so a fresh screen gets its box drawn
  // again.
  bool& drawn = app.shell.menu_drawn[drawn_flag(menu)];
  bool always_drawn = menu == MenuId::kAccess || menu == MenuId::kMain;
  int choice = (drawn && !always_drawn) ? screen::menu_selection(app, texts, place, start)
                                        : screen::menu_box(app, texts, place, start);
  screen::menu_title_band(app, texts, place);
  drawn = true;
  // Esc: the View menu has two items and a title, so 3 is Esc, which choose_view recognises as a
  // choice above 2.
  if (choice == static_cast<int>(texts.size())) {
    screen::MenuArea erased = erase_area(app, menu);
    screen::erase_menu_area(app, erased);
    drawn = false;
    // A box that lay under the erased one (the Search box under View or Index, the Print box
    // under Search from Print) is no longer whole: it is drawn again when it is next shown.
    for (int m = 0; m <= static_cast<int>(MenuId::kView); ++m) {
      MenuId other = static_cast<MenuId>(m);
      // Esc in the View menu blanks columns 28 to 56 from row 13 down, cutting into the SEARCH box
      // at rows 10 to 18, columns 20 to 47. With its flag cleared, the next run_menu for SEARCH
      // draws the box anew instead of only moving the bar in a damaged one.
      if (erased.overlaps(screen::box_area(menu_texts(app, other), menu_place(other))))
        app.shell.menu_drawn[drawn_flag(other)] = false;
    }
  }
  return choice;
}

}  // namespace shell
