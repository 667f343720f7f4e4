#include "store/pointer_file.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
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

// The words the table and the counters in memory encode to, word 1 first.
Words table_words(const VideoFile& f) {
  Words w(kPointerWords);
  for (int s = 1; s <= kSlots; ++s) w[s - 1] = static_cast<std::uint16_t>(f.slots[s]);
  w[kCountWord - 1] = static_cast<std::uint16_t>(f.entry_count);
  w[kHighestWord - 1] = static_cast<std::uint16_t>(f.highest_entry);
  return w;
}

// The first and the last word (1..kPointerWords) in which a and b differ; 0, 0 when none does.
// Blocks that agree are passed over a block at a time.
std::pair<int, int> changed_words(const Words& a, const Words& b) {
  constexpr int kBlock = 64;
  const int n = static_cast<int>(a.size());
  auto block_differs = [&](int from) {
    const int count = std::min(kBlock, n - from);
    return std::memcmp(&a[from], &b[from], count * sizeof(std::uint16_t)) != 0;
  };
  int first = 0;
  while (first < n && !block_differs(first)) first += kBlock;
  if (first >= n) return {0, 0};
  while (a[first] == b[first]) ++first;
  int last = (n - 1) / kBlock * kBlock;
  while (!block_differs(last)) last -= kBlock;
  last = std::min(last + kBlock, n) - 1;
  while (a[last] == b[last]) --last;
  return {first + 1, last + 1};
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
  Words now = table_words(f);
  int first = 1, last = kPointerWords;
  if (f.pointer_image.file == path && f.pointer_image.words.size() == now.size()) {
    std::tie(first, last) = changed_words(f.pointer_image.words, now);
    if (first == 0) first = last = kHighestWord;
  }
  std::string stretch(static_cast<std::size_t>(last - first + 1) * 2, '\0');
  for (int w = first; w <= last; ++w) put_word(stretch, w - first + 1, now[w - 1]);
  const std::int64_t at = static_cast<std::int64_t>(first - 1) * 2;
  // A write that failed may have changed part of the stretch: the disk is no longer known.
  forget_pointer_image(f);
  int st = with_retry(app, "write", path,
                      [&] { return write_at(app, f.pointer_handle, at, stretch); });
  if (st == 0) know_image(f, std::move(now));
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
