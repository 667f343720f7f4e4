#include "store/pointer_file.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <tuple>
#include <utility>

#include "app/app.h"
#include "store/chain_cache.h"
#include "store/file_access.h"
#include "store/file_set.h"
#include "store/words.h"

namespace store {
namespace {

int at_least_zero(int v) {
  return v < 0 ? 0 : v;
}

using Words = std::vector<std::uint16_t>;

// Word w (1..kPointerWords) as the table and the counters in memory encode it.
std::uint16_t table_word(const VideoFile& f, int w) {
  const int v = w <= kSlots ? f.slots[w] : w == kCountWord ? f.entry_count : f.highest_entry;
  return static_cast<std::uint16_t>(v);
}

constexpr int kBlock = 64;

// Whether a word of the block from word `from` differs from the image; the loop over the
// slots has no branch, so that the compiler takes many words at a time.
bool block_differs(const VideoFile& f, const Words& image, int from) {
  const int to = std::min(from + kBlock - 1, kPointerWords);
  unsigned diff = 0;
  for (int w = from; w <= std::min(to, kSlots); ++w)
    diff |= static_cast<std::uint16_t>(f.slots[w]) ^ image[w - 1];
  for (int w = std::max(from, kSlots + 1); w <= to; ++w) diff |= table_word(f, w) ^ image[w - 1];
  return diff != 0;
}

// The first and the last word (1..kPointerWords) in which the table differs from the image;
// 0, 0 when none does. Blocks that agree are passed over a block at a time.
std::pair<int, int> changed_words(const VideoFile& f, const Words& image) {
  int first = 1;
  while (first <= kPointerWords && !block_differs(f, image, first)) first += kBlock;
  if (first > kPointerWords) return {0, 0};
  while (table_word(f, first) == image[first - 1]) ++first;
  int last = (kPointerWords - 1) / kBlock * kBlock + 1;
  while (!block_differs(f, image, last)) last -= kBlock;
  last = std::min(last + kBlock - 1, kPointerWords);
  while (table_word(f, last) == image[last - 1]) --last;
  return {first, last};
}

void know_image(VideoFile& f, Words words) {
  f.pointer_image.file = pointer_file_path(f);
  f.pointer_image.words = std::move(words);
}

}  // namespace

void forget_pointer_image(VideoFile& file) {
  file.pointer_image = PointerImage{};
}

std::string pointer_bytes(const VideoFile& file) {
  std::string bytes(kPointerBytes, '\0');
  for (int s = 1; s <= kSlots; ++s) put_word(bytes, s, file.slots[s]);
  put_word(bytes, kCountWord, file.entry_count);
  put_word(bytes, kHighestWord, file.highest_entry);
  return bytes;
}

void load_pointer_bytes(VideoFile& file, std::string_view bytes) {
  file.slots[0] = 0;
  for (int s = 1; s <= kSlots; ++s) file.slots[s] = at_least_zero(get_word(bytes, s));
  file.entry_count = at_least_zero(get_word(bytes, kCountWord));
  file.highest_entry = at_least_zero(get_word(bytes, kHighestWord));
}

// With the disk's bytes known, only the stretch from the first word that changed to the last
// is written (the highest entry number when none did): one write, as saving it whole would be,
// that leaves the file as saving it whole would.
int save_counters(App& app) {
  VideoFile& f = app.file;
  const std::string path = pointer_file_path(f);
  const bool known = f.pointer_image.file == path &&
                     f.pointer_image.words.size() == static_cast<std::size_t>(kPointerWords);
  int first = 1, last = kPointerWords;
  if (known) {
    std::tie(first, last) = changed_words(f, f.pointer_image.words);
    if (first == 0) first = last = kHighestWord;
  }
  std::string stretch(static_cast<std::size_t>(last - first + 1) * 2, '\0');
  for (int w = first; w <= last; ++w) put_word(stretch, w - first + 1, table_word(f, w));
  const std::int64_t at = static_cast<std::int64_t>(first - 1) * 2;
  // A write that failed may have changed part of the stretch: the disk is no longer known.
  Words image = known ? std::move(f.pointer_image.words) : Words(kPointerWords);
  forget_pointer_image(f);
  int st = with_retry(app, "write", path,
                      [&] { return write_at(app, f.pointer_handle, at, stretch); });
  if (st == 0) {
    for (int w = first; w <= last; ++w) image[w - 1] = table_word(f, w);
    know_image(f, std::move(image));
  }
  return st;
}

int read_pointer_file(App& app) {
  forget_chain_cache(app);
  return with_retry(app, "read", entry_file_path(app.file), [&] {
    std::string bytes;
    int st = read_at(app, app.file.pointer_handle, 0, kPointerBytes, bytes);
    forget_pointer_image(app.file);
    if (st != 0) return st;
    load_pointer_bytes(app.file, bytes);
    if (bytes.size() == static_cast<std::size_t>(kPointerBytes)) {
      Words words(kPointerWords);
      for (int w = 1; w <= kPointerWords; ++w)
        words[w - 1] = static_cast<std::uint16_t>(get_word(bytes, w));
      know_image(app.file, std::move(words));
    }
    return st;
  });
}

}  // namespace store
