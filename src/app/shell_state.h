#pragma once
// The program shell's part of the shared state: what the menus, prompts and headings share.

#include <array>
#include <string>

namespace shell {

// Menus that remember whether their box is on the screen; View and Search-from-Print share one.
enum Menu {
  kAccessMenu,
  kMainMenu,
  kFileMaintMenu,
  kSearchMenu,
  kPrintMenu,
  kIndexMenu,
  kViewMenu,
  kMenuCount
};

inline constexpr double kTitleLasts = 5;  // seconds the title screen stays at the least

struct State {
  std::string product_title = "ZORNIX";
  std::string file_kind_word = "video";
  std::string file_list_extension = ".VNA";
  std::string mode_letter;  // see app/mode_letters.h
  bool screen_frame_drawn = false;
  std::array<bool, kMenuCount> menu_drawn{};
  int file_maint_choice = 1;         // the File maintenance item chosen last
  double title_lasts = kTitleLasts;  // shorter for the end-to-end scripts (title_seconds)
};

}  // namespace shell
