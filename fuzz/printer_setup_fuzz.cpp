// The printer setup file as the opening of a video file loads it: any bytes give twelve
// setting texts no longer than their settings, working values derived from them, and an init
// code that sends Escape and one byte per piece.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_program.h"
#include "print/init_code.h"
#include "print/printer_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzProgram p;
  p.app.file.entry_file_name = "FUZZ.V";
  p.files.put("FUZZ.VPR", std::string(fuzz::input(data, size)));
  print::load(p.app);
  const print::Settings& s = p.app.print.settings;
  for (int n = 1; n <= print::kSettings; ++n) {
    fuzz::expect(s.text[n].size() <= static_cast<std::size_t>(print::setting_most(n)),
                 "a setting is no longer than the setup screen lets it be");
    fuzz::expect(s.text[n].find("\r\n") == std::string::npos, "a setting is one line");
  }
  const std::string code = print::init_code_bytes(s.init_code);
  fuzz::expect(code.size() % 2 == 0 && code.size() <= s.init_code.size() + 1,
               "the init code sends Escape and a byte per piece");
  for (std::size_t i = 0; i < code.size(); i += 2) fuzz::expect(code[i] == 27, "Escape first");
  print::init_code_fits(s.init_code);

  // What was loaded saves and loads again to the same texts.
  fuzz::expect(print::save(p.app) == 0, "the setup file saves");
  const print::Settings loaded = s;
  p.app.print.settings = print::Settings{};
  print::load(p.app);
  fuzz::expect(p.app.print.settings.text == loaded.text, "a saved setup reads back the same");
  return 0;
}
