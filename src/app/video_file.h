#pragma once
// The selected video file as held in memory while it is open.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/record_buffer.h"

namespace store {

inline constexpr int kClosed = 0;           // a handle of 4 or less is not an open file
inline constexpr int kSlots = 2884;         // the index slot table of the pointer file
inline constexpr int kFreeListWords = 100;  // the available-entries file

// What linking knows of one entry; see store/chain_cache.h.
struct ChainRecord : RecordLinks {
  std::array<std::string, kIndexes + 1> key;  // the value each index orders by (index_key)
  double year = 0;                            // breaks ties between equal names
  // The header characters that encode the status digit and links above, when known: a header
  // written again with a link or two changed is made from them instead of encoding all twelve.
  bool header_known = false;
  std::array<char, 1 + kIndexes * 2 * 5> header{};
};

// What an entry sorts by in one index, in brief: the first sixteen bytes of the key in two
// words (zeros past a short key), whether the rest of it is blank, its length, and the year that
// breaks ties between equal names.
struct OrderKey {
  std::uint64_t high = 0, low = 0;
  double year = 0;
  std::uint32_t length = 0;
  bool blank_rest = false;
};

// A stretch of a known order; see store/chain_order.h.
struct OrderBlock {
  std::vector<int> entries;
  std::vector<OrderKey> keys;  // for each entry
};

// The entries of one chain, first to last, as the known records link them, in blocks that
// are never empty; see store/chain_order.h.
struct ChainOrder {
  bool known = false;
  int index = 0;  // the index whose slot heads the chain
  std::vector<OrderBlock> blocks;
};

struct ChainCache {
  std::string file;  // the entry file (prefix included) the records belong to
  std::vector<std::unique_ptr<ChainRecord>> records;  // by entry number; empty when unknown
  std::vector<ChainOrder> orders;                     // by slot; empty when none is known
  // By entry number, per index: the slot whose known order holds the entry, 0 none.
  std::vector<std::array<std::uint16_t, kIndexes + 1>> member;
  std::vector<int> held;   // slots whose orders a link in progress keeps up itself
  bool use_orders = true;  // off: linking walks every chain record by record
  // Kept for their memory only, which every link uses again instead of allocating its own: a
  // record written, as it reads back; the keys made of a record the cache learns; the keys of
  // the entry being linked.
  RecordBuffer written_back;
  ChainRecord learnt;
  ChainRecord linking;
};

// Pieces of the entry file kept in memory while a walk reads many entries; see
// store/read_ahead.h.
struct ReadAhead {
  bool on = false;
  int handle = kClosed;                         // the entry file the pieces were read from
  std::vector<std::unique_ptr<char[]>> pieces;  // by piece number, kept for reuse
  std::vector<unsigned char> looked;            // per piece: records read one by one, or read whole
  std::string single;                           // the record read last outside the pieces
  int hint_index = 0;                           // the index whose next links are noted, 0 none
  std::vector<int> hint_next;  // by entry number, for the records of pieces read whole
};

// The pointer file as the disk holds it, known once it was read or written whole, so that
// saving it writes only the words that changed.
struct PointerImage {
  std::string file;        // the pointer file (prefix included); empty unknown
  std::vector<int> words;  // all its words, word 1 first, as the values they encode
};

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
