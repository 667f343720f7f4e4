// The available-entries file as the opening of a video file reads it: any bytes give a
// free-entry list of distinct numbers 1..32767 with its top 0 or 2..100, and the additions that
// follow never get one number twice, nor one outside the layout.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string_view>

#include "fuzz_program.h"
#include "store/entry_record.h"
#include "store/free_entries.h"
#include "store/words.h"

namespace {

// More additions than the list can hold numbers, so that every number on it is taken.
constexpr int kAdditions = store::kFreeListWords + 2;
constexpr std::size_t kCountersAt = store::kFreeListBytes;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::input(data, size);
  store::VideoFile file;
  // The counters come from the pointer file: the two words behind the list stand for them.
  const std::string_view counters = bytes.substr(std::min(bytes.size(), kCountersAt));
  file.entry_count = std::max(store::get_word(counters, 1), 0);
  file.highest_entry = std::max(store::get_word(counters, 2), 0);
  store::load_free_list_bytes(file, bytes.substr(0, kCountersAt));
  const int top = file.free_list[1];
  fuzz::expect(top == 0 || (top >= 2 && top <= store::kFreeListWords), "the top is 0 or 2..100");
  std::set<int> listed;
  for (int w = 2; w <= top; ++w) {
    const int n = file.free_list[w];
    fuzz::expect(n >= 1 && n <= store::kHighestEntryNumber, "a listed number is an entry number");
    fuzz::expect(listed.insert(n).second, "no number is listed twice");
  }

  std::set<int> given;
  for (int k = 0; k < kAdditions; ++k) {
    const int n = store::take_entry_number(file);
    if (n == 0) break;  // the file is full
    fuzz::expect(n >= 1 && n <= store::kHighestEntryNumber, "a new number is an entry number");
    fuzz::expect(given.insert(n).second, "no number is given out twice");
    store::count_new_entry(file, n);
  }
  return 0;
}
