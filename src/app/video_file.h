#pragma once
// The selected video file as held in memory while it is open.

#include <array>
#include <cstdint>
#include <string>

#include "app/record_buffer.h"
#include "store/chain_cache.h"

namespace store {

inline constexpr int kClosed = 0;  // a handle of 4 or less is not an open file

struct VideoFile {
  std::string prefix;               // "A:" or "A:\FILMS\" or empty
  std::string entry_file_name;      // stem + ".V"; empty when no file is selected
  std::string pointer_file_name;    // entry file name + "PO"
  std::string available_file_name;  // entry file name + "AV"
  std::string facts_file_name;      // entry file name + "0"
  std::string title;
  std::array<std::string, 5> notice{};               // 1 holder, 2 year, 3 and 4 subtitle lines
  std::array<int, 7> index_on{0, 1, 1, 1, 1, 1, 1};  // indexes 1..6
  std::array<int, 7> update{};                       // indexes 1..6
  std::array<int, 2885> slots{};  // slot table 1..2884: first entry of each chain, 0 empty
  int entry_count = 0;
  int highest_entry = 0;
  std::array<int, 101> free_list{};  // words 1..100: word 1 the top, 2..100 freed numbers
  int entry_handle = kClosed;
  int pointer_handle = kClosed;
  int available_handle = kClosed;
  int status = 0;          // the file operation status of the last operation
  ChainCache chain_cache;  // keys and links of the entries, for linking

  bool selected() const { return !entry_file_name.empty(); }
};

}  // namespace store
