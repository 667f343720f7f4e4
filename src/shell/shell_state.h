#pragma once
// The program shell's part of the shared state: what the menus, prompts and headings share.

#include <array>
#include <string>

namespace shell {

// The program's menus.
enum class MenuId {
  kAccess,
  kMain,
  kFileMaintenance,
  kSearch,
  kPrint,
  kSearchFromPrint,
  kIndex,
  kView
};
inline constexpr int kMenus = static_cast<int>(MenuId::kView) + 1;

// Whether each menu's box is on the screen (the menu-drawn flags), by menu.
struct MenusDrawn {
  std::array<bool, kMenus> drawn{};
  bool& operator[](MenuId m) { return drawn[static_cast<std::size_t>(m)]; }
  void clear() { drawn.fill(false); }
};

inline constexpr double kTitleLasts = 5;  // seconds the title screen stays at the least

struct State {
  std::string product_title = "ZORNIX";
  bool screen_frame_drawn = false;
  MenusDrawn menu_drawn;
  int file_maint_choice = 1;         // the File maintenance item chosen last
  double title_lasts = kTitleLasts;  // shorter for the end-to-end scripts (title_seconds)
};

}  // namespace shell
