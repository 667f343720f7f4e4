// The pointer file as the opening of a video file reads it: any bytes give a slot table and two
// counters inside 0..32767, and the slot table writes back as the words it was read from.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_program.h"
#include "store/entry_record.h"
#include "store/pointer_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::input(data, size);
  store::VideoFile file;
  store::load_pointer_bytes(file, bytes);
  auto sound = [](int v) { return v >= 0 && v <= store::kHighestEntryNumber; };
  fuzz::expect(file.slots[0] == 0, "slot 0 is no slot");
  for (int s = 1; s <= store::kSlots; ++s) fuzz::expect(sound(file.slots[s]), "a slot is 0..32767");
  fuzz::expect(sound(file.entry_count) && sound(file.highest_entry), "a counter is 0..32767");

  store::VideoFile again;
  store::load_pointer_bytes(again, store::pointer_bytes(file));
  fuzz::expect(again.slots == file.slots && again.entry_count == file.entry_count &&
                   again.highest_entry == file.highest_entry,
               "what was read writes back the same");
  return 0;
}
