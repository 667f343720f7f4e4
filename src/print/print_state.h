#pragma once
// Printing's part of the shared state: the printer settings of the open video file and the
// working values derived from them.

#include <array>
#include <string>

namespace print {

inline constexpr int kSettings = 12;

struct Settings {
  std::array<std::string, kSettings + 1> text;  // settings 1..12
  int lines_per_page = 0;
  int top_margin = 0;
  int bottom_margin = 0;
  std::string init_code;
  char entries_per_page = 0;  // 'M' or 'O'
  char pause_each_page = 0;
  char pause_each_entry = 0;
  int copies = 0;
  char print_entry_number = 0;
  char print_heading = 0;
  int edge_label_spacing = 0;
  int top_label_spacing = 0;
};

struct State {
  Settings settings;
};

}  // namespace print
