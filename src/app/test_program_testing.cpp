#include <cstdlib>
#include <filesystem>

#include "app/test_program.h"
#include "text/text.h"

namespace {

std::string make_folder() {
  std::string templ = (std::filesystem::temp_directory_path() / "zornix-test-XXXXXX").string();
  char* made = mkdtemp(templ.data());
  return made ? std::string(made) : std::string();
}

}  // namespace

TestProgram::TestProgram(bool monochrome)
    : folder(make_folder()),
      terminal(monochrome),
      files(std::make_unique<platform::DiskFiles>(folder)),
      app(Devices{terminal, keyboard, clock, faults, printer}) {}

TestProgram::~TestProgram() {
  std::error_code ec;
  if (!folder.empty()) std::filesystem::remove_all(folder, ec);
}

std::string TestProgram::text(int r, int from, int to) const {
  std::string bytes;
  for (int c = from; c <= to; ++c) bytes += static_cast<char>(app.screen.char_at(r, c));
  return text::cp437_to_utf8(bytes);
}

std::string TestProgram::row(int r) const {
  return text(r, 1, 80);
}

std::string TestProgram::dump() const {
  std::string out;
  for (int r = 1; r <= 25; ++r) out += row(r) + "\n";
  return out;
}
