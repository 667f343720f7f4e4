// The biography pointer file "ZNXPTR.BIO" as start-up reads it: any bytes give a table of at
// most two hundred whole biographies, each a name with the byte positions where it starts and
// ends, one after the other in the biography file.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_program.h"
#include "info/bio_pointers.h"
#include "info/info_state.h"
#include "info/topic_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzProgram p;
  p.files.put("ZNXPTR.BIO", std::string(fuzz::input(data, size)));
  info::load_biography_table(p.app);
  const info::Biographies& table = p.app.info.biographies;
  const auto count = static_cast<std::size_t>(table.count);
  fuzz::expect(table.count >= 0 && table.count <= info::kBiographies, "at most 200 biographies");
  if (table.count == 0) {
    fuzz::expect(table.names.empty() && table.positions.empty(), "an empty table is empty");
  } else {
    fuzz::expect(table.names.size() == count + 1, "a name for every biography");
    fuzz::expect(table.positions.size() == count + 2, "a start for each and one end");
  }
  for (std::size_t k = 1; k < table.names.size(); ++k)
    fuzz::expect(!table.names[k].empty() && table.names[k].find("\r\n") == std::string::npos,
                 "a name is one line that is not empty");
  for (std::size_t k = 1; k < table.positions.size(); ++k) {
    const double at = table.positions[k];
    fuzz::expect(at >= 0 && at < double{info::kMaxBiographyFileBytes} && at == std::floor(at),
                 "a position is a byte of a biography file");
    fuzz::expect(k == 1 || at >= table.positions[k - 1], "a biography ends after it starts");
  }
  fuzz::expect(p.app.file.status == 0 && p.terminal.beeps == 0, "loading shows nothing");
  return 0;
}
