// The name file as the opening of a video file reads it: any bytes give a title, six index ON
// flags that are 0 or 1 with the Title index on, and notice lines, all cut from what was read.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_program.h"
#include "store/name_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::input(data, size);
  store::VideoFile file;
  store::load_name_file_bytes(file, bytes);
  fuzz::expect(file.index_on[1] == 1, "the Title index is always on");
  for (int i = 1; i <= store::kIndexes; ++i)
    fuzz::expect(file.index_on[i] == 0 || file.index_on[i] == 1, "an ON flag is 0 or 1");
  std::size_t read = file.title.size();
  for (int k = 1; k <= 4; ++k) read += file.notice[k].size();
  fuzz::expect(read <= store::kNameFileReadSize, "no more is taken than was read");
  return 0;
}
