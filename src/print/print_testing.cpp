/*
 * Gives the print tests a repeatable starting point and ways to read what was printed.
 * PrintProgram applies the default settings and a fixed clock, and the entry builders supply the
 * same film as typed and as filed. The captured bytes are then cut into lines, counted up to each
 * page end, searched for a text or compared with a stored golden. The cutting also serves as a
 * check, since bytes that stop in the middle of a line fail the running test.
 */
#include "print/print_testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "print/printer_settings.h"
#include "store/record_layout.h"
#include "text/text.h"

namespace print_testing {

void set_print_defaults(print::Program& app, platform::FakeClock& clock) {
  // Sets the texts alone; apply() then derives the working values that the page code reads, so the
  // order matters. Tests that change a working value do so after this.
  print::set_defaults(app);
  print::apply(app);
  clock.set(platform::DateTime{1990, 3, 14, 20, 15, 0, 0});
}

PrintProgram::PrintProgram() {
  app.file.entry_file_name = "FILMS.V";
  set_print_defaults(app, clock);
}

print::PrintContext PrintProgram::context(int format, bool in_run) const {
  // Fields not set here keep their defaults: output to the printer, and list field 0.
  print::PrintContext c;
  c.in_run = in_run;
  c.format = format;
  c.order_name = "Title";
  c.entry_number = 12;
  return c;
}

store::RecordBuffer typed_entry() {
  store::RecordBuffer e;
  e.field[store::kTitle] = "THE SEARCHERS OF THE LOST HORIZONS";
  e.field[store::kYear] = "1956";
  e.field[store::kDirector] = "FORD, JOHN";
  e.field[store::kCategory] = "A";
  e.field[store::kMaleLead] = "WAYNE, JOHN";
  e.field[store::kFemaleLead] = "MILES, VERA";
  e.field[store::kAwards] = "3";  // past the end of its list
  e.field[store::kRated] = "Z";
  e.field[store::kStarRating] = "5";
  e.field[store::kMinutes] = "119";
  e.field[store::kVideo] = "Y";
  e.field[store::kFirstDescription] = "A Civil War veteran searches for his niece.";
  // The description line before this one stays empty, which gives the formats a gap between two
  // filled lines.
  e.field[store::kFirstDescription + 2] = "Filmed in Monument Valley.";
  e.field[store::kHotList] = "N";
  return e;
}

store::RecordBuffer filed_entry() {
  store::RecordBuffer e = typed_entry();
  e.field[store::kTitle] = "THE SEARCHERS OF THE LOST HORIZONS II";  // all 37 characters
  e.field[store::kAwards] = "1";
  e.field[store::kRated] = "2";
  e.field[store::kLastSeen] = "03-14-90";
  e.field[store::kId] = "A-17";
  // Runs after the fields above are replaced, so that their new texts are fitted too. Field 0 is
  // left out.
  for (int f = 1; f < store::kFields; ++f)
    e.field[f] = text::fit(e.field[f], store::field_length(f));
  return e;
}

// "A\r\n\r\n" gives "A" and an empty line. Bytes behind the last line end are not returned, but
// reported as a failure.
std::vector<std::string> printed_lines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t end = bytes.find("\r\n"); end != std::string::npos;
       end = bytes.find("\r\n", from)) {
    lines.push_back(bytes.substr(from, end - from));
    from = end + 2;
  }
  EXPECT_EQ(from, bytes.size()) << "the printed bytes end in the middle of a line";
  return lines;
}

// The counts run from the start of the print, not from the previous page end: two full pages of 66
// lines give 66 and 132.
std::vector<int> lines_before_page_ends(const platform::CapturePrinter& printer) {
  std::vector<int> lines;
  for (std::size_t end : printer.page_ends)
    lines.push_back(static_cast<int>(printed_lines(printer.bytes().substr(0, end)).size()));
  return lines;
}

int occurrences(const std::string& bytes, const std::string& text) {
  int n = 0;
  // Moves on by one byte, not by the length of the text, so overlapping finds count: "aa" stands
  // twice in "aaa".
  for (std::size_t at = bytes.find(text); at != std::string::npos; at = bytes.find(text, at + 1))
    ++n;
  return n;
}

void expect_golden_print(const std::string& bytes, const std::string& name) {
  const std::string path = std::string(ZORNIX_SOURCE_DIR) + "/src/print/goldens/" + name + ".prn";
  const char* update = std::getenv("ZORNIX_UPDATE_GOLDENS");
  // In this mode the golden is replaced and nothing is compared; a value other than "1" leaves the
  // comparison on.
  if (update && std::string(update) == "1") {
    std::ofstream(path, std::ios::binary) << bytes;
    return;
  }
  // Binary, because the carriage returns and line feeds are part of what is compared.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    ADD_FAILURE() << "no golden " << path << " (ZORNIX_UPDATE_GOLDENS=1 writes it)";
    return;
  }
  const std::string want(std::istreambuf_iterator<char>(in), {});
  // The bytes decide; the lines below serve to describe the difference.
  if (want == bytes) return;
  std::vector<std::string> w = printed_lines(want), g = printed_lines(bytes);
  std::size_t line = 0;
  while (line < w.size() && line < g.size() && w[line] == g[line]) ++line;
  auto shown = [&](const std::vector<std::string>& lines) {
    // When one print is the beginning of the other, the first difference lies behind the shorter
    // one's last line, which is then shown as "(none)".
    return line < lines.size() ? "[" + text::cp437_to_utf8(lines[line]) + "]" : "(none)";
  };
  ADD_FAILURE() << "not the golden print " << path << " (ZORNIX_UPDATE_GOLDENS=1 writes it anew)"
                << " at line " << line + 1 << "\n  golden:  " << shown(w)
                << "\n  printed: " << shown(g);
}

}  // namespace print_testing
