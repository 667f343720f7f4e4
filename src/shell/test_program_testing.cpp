/*
 * Builds the test doubles, joins them into an App and turns cells of its screen memory into UTF-8
 * text. The constructor makes a temporary folder and the destructor removes it with its contents.
 */
#include "shell/test_program.h"

#include <cstdlib>
#include <filesystem>

#include "screen/text.h"

namespace {

// Until the disk layer exists every file operation reports a drive that is not ready.
class NoFiles : public platform::Files {
 public:
  // Number results are zeroed even on failure, so a caller never reads an unset value.
  int open(std::string_view, int, int, int& handle) override {
    handle = 0;
    return 2;
  }
  int close(int) override { return 2; }
  int read(int, std::int64_t, std::size_t, char*, std::size_t& got) override {
    got = 0;
    return 2;
  }
  int write(int, std::int64_t, std::string_view, std::size_t& written) override {
    written = 0;
    return 2;
  }
  int size(int, std::int64_t& length) override {
    length = 0;
    return 2;
  }
  int find_first(std::string_view, int, std::string&) override { return 2; }
  int find_next(std::string&) override { return 2; }
};

std::string make_folder() {
  // mkdtemp replaces the six X characters in place, hence the writable string. On failure the
  // folder name stays empty.
  std::string templ = (std::filesystem::temp_directory_path() / "zornix-test-XXXXXX").string();
  char* made = mkdtemp(templ.data());
  return made ? std::string(made) : std::string();
}

}  // namespace

TestProgram::TestProgram(bool monochrome)
    : folder(make_folder()),
      terminal(monochrome),
      files(std::make_unique<NoFiles>()),
      app(Devices{terminal, keyboard, clock, *files, printer}) {}

TestProgram::~TestProgram() {
  std::error_code ec;
  // The error code keeps remove_all from throwing out of a destructor.
  if (!folder.empty()) std::filesystem::remove_all(folder, ec);
}

std::string TestProgram::text(int r, int from, int to) const {
  std::string bytes;
  // One byte per cell, converted only afterwards, so columns count cells.
  for (int c = from; c <= to; ++c) bytes += static_cast<char>(app.screen.char_at(r, c));
  return text::cp437_to_utf8(bytes);
}

std::string TestProgram::row(int r) const { return text(r, 1, 80); }

std::string TestProgram::dump() const {
  std::string out;
  for (int r = 1; r <= 25; ++r) out += row(r) + "\n";
  return out;
}
