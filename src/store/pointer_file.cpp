#include "store/pointer_file.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <tuple>
#include <utility>

#include "store/file_access.h"
#include "store/file_set.h"
#include "store/program.h"
#include "store/records.h"
#include "store/words.h"

namespace store {
namespace {

int at_least_zero(int v) {
  return v < 0 ? 0 : v;
}

using Words = std::vector<int>;

// Word w (1..kPointerWords) of the table and the counters in memory.
int table_word(const VideoFile& f, int w) {
  return w <= kSlots ? f.slots[w] : w == kCountWord ? f.entry_count : f.highest_entry;
}

// Slots from..from+count-1 agree with the image: compared many at a time.
bool slots_agree(const VideoFile& f, const Words& image, int from, int count) {
  return std::memcmp(&f.slots[from], &image[from - 1], count * sizeof(int)) == 0;
}

// The first and the last word (1..kPointerWords) in which the table differs from the image;
// 0, 0 when none does. Blocks of slots that agree are passed over a block at a time.
std::pair<int, int> changed_words(const VideoFile& f, const Words& image) {
  constexpr int kBlock = 64;
  auto differs = [&](int w) { return table_word(f, w) != image[w - 1]; };
  // Most links change no slot: the whole table agrees, found in one comparison.
  int first = slots_agree(f, image, 1, kSlots) ? kSlots + 1 : 1;
  while (first <= kSlots && slots_agree(f, image, first, std::min(kBlock, kSlots - first + 1)))
    first += kBlock;
  if (first <= kSlots) {
    while (!differs(first)) ++first;
  } else {
    first = differs(kCountWord) ? kCountWord : differs(kHighestWord) ? kHighestWord : 0;
    if (first == 0) return {0, 0};
  }
  int last = differs(kHighestWord) ? kHighestWord : differs(kCountWord) ? kCountWord : 0;
  if (last == 0) {
    last = kSlots;
    while (last >= 1 &&
           slots_agree(f, image, std::max(last - kBlock + 1, 1), std::min(kBlock, last)))
      last -= kBlock;
    while (!differs(last)) --last;
  }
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

bool pointer_file_known_whole(const VideoFile& file) {
  return file.pointer_image.file == pointer_file_path(file) &&
         file.pointer_image.words.size() == static_cast<std::size_t>(kPointerWords);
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
int save_counters(Program& app) {
  VideoFile& f = app.file;
  const std::string path = pointer_file_path(f);
  const bool known = pointer_file_known_whole(f);
  int first = 1, last = kPointerWords;
  if (known) {
    std::tie(first, last) = changed_words(f, f.pointer_image.words);
    if (first == 0) first = last = kHighestWord;
  }
  std::string stretch(static_cast<std::size_t>(last - first + 1) * 2, '\0');
  // The slots of the stretch in one plain loop, then the counters it reaches.
  const int last_slot = std::min(last, kSlots);
  for (int w = first; w <= last_slot; ++w) put_word(stretch, w - first + 1, f.slots[w]);
  for (int w = std::max(first, kSlots + 1); w <= last; ++w)
    put_word(stretch, w - first + 1, table_word(f, w));
  const std::int64_t at = static_cast<std::int64_t>(first - 1) * 2;
  int st =
      with_retry(app, "write", path, [&] { return write_at(app, f.pointer_handle, at, stretch); });
  if (st != 0) {
    // A write that failed may have changed part of the stretch: the disk is no longer known.
    forget_pointer_image(f);
    return st;
  }
  if (!known) know_image(f, Words(kPointerWords));
  Words& image = f.pointer_image.words;
  if (first <= last_slot)
    std::copy(&f.slots[first], &f.slots[last_slot] + 1, image.begin() + (first - 1));
  for (int w = std::max(first, kSlots + 1); w <= last; ++w) image[w - 1] = table_word(f, w);
  return 0;
}

int write_whole_pointer_file(Program& app) {
  VideoFile& f = app.file;
  forget_known_file(app);
  const std::string bytes = pointer_bytes(f);
  const int st = write_at(app, f.pointer_handle, 0, bytes);
  if (st == 0) {
    Words words(kPointerWords);
    for (int w = 1; w <= kPointerWords; ++w) words[w - 1] = table_word(f, w);
    know_image(f, std::move(words));
  }
  return st;
}

int read_pointer_file(Program& app) {
  forget_known_file(app);
  return with_retry(app, "read", entry_file_path(app.file), [&] {
    std::string bytes;
    int st = read_at(app, app.file.pointer_handle, 0, kPointerBytes, bytes);
    forget_pointer_image(app.file);
    if (st != 0) return st;
    load_pointer_bytes(app.file, bytes);
    if (bytes.size() == static_cast<std::size_t>(kPointerBytes)) {
      Words words(kPointerWords);
      for (int w = 1; w <= kPointerWords; ++w) words[w - 1] = get_word(bytes, w);
      know_image(app.file, std::move(words));
    }
    return st;
  });
}

}  // namespace store
