// Topic lists as start-up and the opening of a video file read them (the instruction topics
// "TU1.V0" and a video file's facts file share the reader): any bytes give at most the table's
// twenty names, each one line of what was read.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_program.h"
#include "info/info_state.h"
#include "info/topic_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzProgram p;
  p.files.put("FUZZ.V0", std::string(fuzz::input(data, size)));
  const std::vector<std::string> names = info::read_topic_list(p.app, "FUZZ.V0");
  fuzz::expect(names.size() <= static_cast<std::size_t>(info::kTopics), "at most twenty topics");
  std::size_t read = 0;
  for (const std::string& name : names) {
    fuzz::expect(name.find("\r\n") == std::string::npos, "a name is one line");
    read += name.size();
  }
  fuzz::expect(read <= 1024, "no more is taken than the first 1024 bytes");
  fuzz::expect(p.app.file.status == 0 && p.terminal.beeps == 0, "loading shows nothing");
  return 0;
}
