#pragma once
// The selected video file as held in memory while it is open. What the record layer keeps of
// its entry and pointer files (the known records and orders, the pieces read ahead, the image
// of the pointer file) is that layer's alone (store/records.h).

#include <array>
#include <string>

#include "store/record_buffer.h"
#include "store/record_cache.h"

namespace store {

inline constexpr int kClosed = 0;           // a handle of 4 or less is not an open file
inline constexpr int kSlots = 2884;         // the index slot table of the pointer file
inline constexpr int kFreeListWords = 100;  // the available-entries file

struct VideoFile {
  std::string prefix;               // "A:" or "A:\FILMS\" or empty
  std::string entry_file_name;      // stem + ".V"; empty when no file is selected
  std::string pointer_file_name;    // entry file name + "PO"
  std::string available_file_name;  // entry file name + "AV"
  std::string facts_file_name;      // entry file name + "0"
  std::string title;
  // Whether its name file is whole, as the program writes it.
  bool name_file_sound = true;
  std::array<std::string, 5> notice{};  // 1 holder, 2 year, 3 and 4 subtitle lines
  std::array<int, kIndexes + 1> index_on{0, 1, 1, 1, 1, 1, 1};  // indexes 1..6
  std::array<int, kIndexes + 1> update{};                       // indexes 1..6
  std::array<int, kSlots + 1> slots{};  // slot table 1..2884: first entry of each chain, 0 empty
  int entry_count = 0;
  int highest_entry = 0;
  std::array<int, kFreeListWords + 1> free_list{};  // word 1 the top, 2..100 freed numbers
  int entry_handle = kClosed;
  int pointer_handle = kClosed;
  int available_handle = kClosed;
  int status = 0;       // the file operation status of the last operation
  bool locked = false;  // this program holds the lock of the file (store/writer_lock.h)
  int lock_handle = 0;
  bool read_only = false;  // opened while another program writes it: nothing is written
  ChainCache chain_cache;  // keys and links of the entries, for linking
  PointerImage pointer_image;
  ReadAhead read_ahead;  // the entry file in large pieces during a walk

  bool selected() const { return !entry_file_name.empty(); }
};

}  // namespace store
