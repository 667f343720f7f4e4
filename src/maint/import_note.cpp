#include "maint/import_note.h"

#include <array>
#include <bit>
#include <cstring>
#include <string>

#include "store/entry_record.h"
#include "store/free_entries.h"
#include "store/program.h"
#include "store/record_layout.h"
#include "store/records.h"

namespace maint {
namespace {

constexpr int kMarkWord = 90;
constexpr int kTableWords = 91;  // and 92
constexpr int kRowsWords = 93;   // and 94
constexpr int kPendingWord = 95;
constexpr int kEntryWords = 96;  // and 97
// Negative as a signed word: no entry number, so a number left above the top of the list is
// never taken for the mark.
constexpr int kMark = -0x3E49;

std::uint32_t get_pair(const store::VideoFile& file, int word) {
  return static_cast<std::uint16_t>(file.free_list[word]) |
         static_cast<std::uint32_t>(static_cast<std::uint16_t>(file.free_list[word + 1])) << 16;
}

void put_pair(store::VideoFile& file, int word, std::uint32_t value) {
  file.free_list[word] = static_cast<std::int16_t>(value & 0xFFFF);
  file.free_list[word + 1] = static_cast<std::int16_t>(value >> 16);
}

bool room_for_note(const store::VideoFile& file) {
  return file.free_list[1] < kMarkWord;
}

}  // namespace

std::uint32_t fingerprint(std::string_view bytes) {
  // Eight bytes at a time, least significant first whatever the machine: a table of 256 MB, or
  // an entry before every row, takes no time worth telling.
  std::uint64_t h = 0xCBF29CE484222325u;
  auto mix = [&h](std::uint64_t word) {
    h = (h ^ word) * 0x100000001B3u;
    h ^= h >> 29;
  };
  std::size_t k = 0;
  for (; k + 8 <= bytes.size(); k += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes.data() + k, 8);
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
    mix(word);
  }
  std::uint64_t rest = bytes.size();
  for (std::size_t b = k; b < bytes.size(); ++b)
    rest = rest << 8 | static_cast<unsigned char>(bytes[b]);
  mix(rest);
  return static_cast<std::uint32_t>(h ^ (h >> 32));
}

std::uint32_t entry_fingerprint(const store::RecordBuffer& b) {
  // The fields as the record lays them out, each cut to its length or filled with blanks.
  std::array<char, store::kRecordLength - store::kHeaderLength> fields;
  fields.fill(' ');
  for (int f = 1; f < store::kFields; ++f)
    b.field[f].copy(fields.data() + store::field_offset(f) - store::kHeaderLength,
                    static_cast<std::size_t>(store::field_length(f)));
  return fingerprint(std::string_view(fields.data(), fields.size()));
}

std::optional<ImportNote> import_note(const store::VideoFile& file) {
  if (!room_for_note(file) || file.free_list[kMarkWord] != kMark) return std::nullopt;
  ImportNote note{get_pair(file, kTableWords), static_cast<int>(get_pair(file, kRowsWords)),
                  file.free_list[kPendingWord], get_pair(file, kEntryWords)};
  if (note.rows < 0 || note.pending < 0) return std::nullopt;
  return note;
}

bool put_import_note(store::VideoFile& file, const ImportNote& note) {
  if (!room_for_note(file)) return false;
  file.free_list[kMarkWord] = kMark;
  put_pair(file, kTableWords, note.table);
  put_pair(file, kRowsWords, static_cast<std::uint32_t>(note.rows));
  file.free_list[kPendingWord] = note.pending;
  put_pair(file, kEntryWords, note.entry);
  return true;
}

bool clear_import_note(store::VideoFile& file) {
  if (!import_note(file)) return false;
  for (int w = kMarkWord; w <= kEntryWords + 1; ++w) file.free_list[w] = 0;
  return true;
}

int rows_in(store::Program& app, const ImportNote& note) {
  if (note.pending == 0 || !store::is_entry_number(note.pending)) return note.rows;
  // A number still on the free-entry list was not claimed yet: its record may still hold a
  // deleted entry with the row's own text.
  if (store::on_free_list(app.file, note.pending)) return note.rows;
  store::RecordBuffer b;
  if (store::read_entry(app, note.pending, b, false) != 0) return -1;
  return note.rows + (entry_fingerprint(b) == note.entry ? 1 : 0);
}

}  // namespace maint
