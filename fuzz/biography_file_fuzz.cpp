// A biography file "ZNX.BIO" as the tool that makes its pointer file reads it: any bytes are
// refused with a reason or give a pointer file the program reads whole, with every biography
// the tool found under the name and at the place the tool found it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_program.h"
#include "info/bio_pointers.h"
#include "info/topic_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view file = fuzz::input(data, size);
  const info::BioPointers made = info::make_bio_pointers(file);
  if (made.bytes.empty()) {
    fuzz::expect(!made.error.empty() && made.count == 0, "a refusal says why");
    return 0;
  }
  fuzz::expect(made.error.empty(), "a pointer file is made without a complaint");
  fuzz::expect(made.bytes.size() <= info::kPointerFileBytes, "the program reads it whole");

  fuzz::FuzzProgram p;
  p.files.put("ZNXPTR.BIO", made.bytes);
  info::load_biography_table(p.app);
  const info::Biographies& table = p.app.info.biographies;
  fuzz::expect(table.count == made.count, "the program finds every biography");
  for (int k = 1; k <= table.count; ++k) {
    const auto at = static_cast<std::size_t>(table.positions[k]);
    fuzz::expect(
        table.positions[k] == static_cast<double>(at) && at < file.size() && file[at] == '\\',
        "a biography starts at its header line");
    fuzz::expect(file.substr(at + 1).starts_with(table.names[k]), "under the name it has there");
    fuzz::expect(table.positions[k + 1] >= table.positions[k], "and ends after it starts");
  }
  fuzz::expect(table.positions[table.count + 1] <= static_cast<double>(file.size()),
               "the last ends inside the file");
  return 0;
}
