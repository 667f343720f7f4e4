#pragma once
// What the record layer (store/records.h) keeps in memory of the selected file's entry and
// pointer files: the known records and the known orders of their chains, the pieces of the
// entry file read ahead, the image of the pointer file. The layer alone changes any of it,
// and keeps it what the disk says.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "store/record_buffer.h"

namespace store {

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
  // Its length in bytes as the writes of this program left it; -1 unknown. Only this program
  // writes the file while it holds its lock.
  std::int64_t length = -1;
  std::vector<std::unique_ptr<ChainRecord>> records;  // by entry number; empty when unknown
  std::vector<ChainOrder> orders;                     // by slot; empty when none is known
  // By entry number, per index: the slot whose known order holds the entry, 0 none.
  std::vector<std::array<std::uint16_t, kIndexes + 1>> member;
  std::vector<int> held;   // slots whose orders a link in progress keeps up itself
  bool use_orders = true;  // off: linking walks every chain record by record
  // Kept for their memory only, which every link uses again instead of allocating its own: a
  // record written, as it reads back, or a neighbour read; the keys made of a record learnt;
  // the keys of an entry being linked; the bytes of a record to be written.
  RecordBuffer written_back;
  ChainRecord learnt;
  ChainRecord linking;
  std::string record_text;
};

// Pieces of the entry file kept in memory while a walk reads many entries; see
// store/read_ahead.h.
struct ReadAhead {
  bool on = false;
  int handle = 0;  // the handle of the entry file the pieces were read from, 0 none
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

}  // namespace store
