#include "store/pointer_file.h"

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

// Word w (1..kPointerWords) of the table and counters in memory, as the file stores it.
std::uint16_t table_word(const VideoFile& f, int w) {
  const int v = w <= kSlots ? f.slots[w] : w == kCountWord ? f.entry_count : f.highest_entry;
  return static_cast<std::uint16_t>(v);
}

std::uint16_t image_word(const std::string& image, int w) {
  const std::size_t at = static_cast<std::size_t>(w - 1) * 2;
  return static_cast<std::uint16_t>(static_cast<unsigned char>(image[at]) |
                                    static_cast<unsigned char>(image[at + 1]) << 8);
}

// The word that differs first and the one that differs last between the image and the table;
// 0, 0 when they agree.
std::pair<int, int> changed_words(const VideoFile& f) {
  const std::string& image = f.pointer_image.bytes;
  int first = 1;
  while (first <= kPointerWords && table_word(f, first) == image_word(image, first)) ++first;
  if (first > kPointerWords) return {0, 0};
  int last = kPointerWords;
  while (table_word(f, last) == image_word(image, last)) --last;
  return {first, last};
}

void know_image(VideoFile& f, std::string bytes) {
  f.pointer_image.file = pointer_file_path(f);
  f.pointer_image.bytes = std::move(bytes);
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
  int first = 1, last = kPointerWords;
  if (f.pointer_image.file == path &&
      f.pointer_image.bytes.size() == static_cast<std::size_t>(kPointerBytes)) {
    std::tie(first, last) = changed_words(f);
    if (first == 0) first = last = kHighestWord;
  } else {
    f.pointer_image.bytes.assign(kPointerBytes, '\0');
  }
  std::string stretch(static_cast<std::size_t>(last - first + 1) * 2, '\0');
  for (int w = first; w <= last; ++w) put_word(stretch, w - first + 1, table_word(f, w));
  const std::int64_t at = static_cast<std::int64_t>(first - 1) * 2;
  // A write that failed may have changed part of the stretch: the disk is no longer known.
  std::string image = std::move(f.pointer_image.bytes);
  forget_pointer_image(f);
  int st = with_retry(app, "write", path,
                      [&] { return write_at(app, f.pointer_handle, at, stretch); });
  if (st == 0) {
    image.replace(static_cast<std::size_t>(at), stretch.size(), stretch);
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
    if (bytes.size() == static_cast<std::size_t>(kPointerBytes)) know_image(app.file, bytes);
    return st;
  });
}

}  // namespace store
