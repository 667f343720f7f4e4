/*
 * Turns a frame into text that tests can compare, search or keep as a golden. Characters pass
 * through text(), which gives UTF-8, and dump, shown_in and golden_text build on it. golden_text
 * adds the attributes and the cursor; expect_golden either writes that text to the golden's path
 * or compares it with the stored one and reports the first differing line.
 */
#include "screen/screen_testing.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string_view>

#include "text/text.h"

namespace screen_testing {
namespace {

constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

// A cell is two bytes, the character first: row 2, column 3 is at 160 + 4 = 164.
std::uint8_t char_at(const platform::Frame& f, int r, int c) {
  return f.cells[(r - 1) * screen::kRowBytes + (c - 1) * 2];
}
std::uint8_t attr_at(const platform::Frame& f, int r, int c) {
  return f.cells[(r - 1) * screen::kRowBytes + (c - 1) * 2 + 1];
}

std::string hex(std::uint8_t b) {
  char out[3];
  std::snprintf(out, sizeof out, "%02X", b);
  return out;
}

// The attribute of each cell as a letter, the letters given in the order they first appear.
std::string attribute_map(const platform::Frame& f) {
  std::map<std::uint8_t, char> letter;
  std::string legend, rows;
  for (int r = 1; r <= screen::kRows; ++r) {
    for (int c = 1; c <= screen::kCols; ++c) {
      std::uint8_t a = attr_at(f, r, c);
      // An attribute seen before keeps its letter. The size already counts a new entry, so the
      // first one gets kLetters[0], 'a'. After 52 different attributes the letter stays '?' and
      // the legend gains no entry.
      auto [at, fresh] = letter.try_emplace(a, '?');
      if (fresh && letter.size() <= kLetters.size()) {
        at->second = kLetters[letter.size() - 1];
        legend += std::string(legend.empty() ? "" : " ") + at->second + "=" + hex(a);
      }
      rows += at->second;
    }
    rows += '\n';
  }
  return "-- attributes " + legend + "\n" + rows;
}

std::string golden_path(const std::string& golden) {
  // The first slash splits area from name: "screen/menu" gives src/screen/goldens/menu.txt under
  // the source directory.
  std::size_t slash = golden.find('/');
  return std::string(ZORNIX_SOURCE_DIR) + "/src/" + golden.substr(0, slash) + "/goldens/" +
         golden.substr(slash + 1) + ".txt";
}

bool updating_goldens() {
  const char* update = std::getenv("ZORNIX_UPDATE_GOLDENS");
  // getenv gives null for an unset variable, so that is tested first. A value other than exactly
  // "1" leaves the goldens alone.
  return update && std::string_view(update) == "1";
}

// The first line where two texts differ, both sides shown.
std::string first_difference(const std::string& want, const std::string& got) {
  std::istringstream w(want), g(got);
  std::string wl, gl;
  for (int line = 1;; ++line) {
    bool more_w = static_cast<bool>(std::getline(w, wl));
    bool more_g = static_cast<bool>(std::getline(g, gl));
    if (!more_w && !more_g) return "no difference";
    // A text that ends early counts as different, and its side is shown as (none).
    if (!more_w || !more_g || wl != gl)
      return "line " + std::to_string(line) + "\n  golden: " + (more_w ? wl : "(none)") +
             "\n  screen: " + (more_g ? gl : "(none)");
  }
}

}  // namespace

std::uint8_t role(int number, char colour_flag) {
  // The cast accepts numbers outside 1..15 too, so tests can check how role_attribute treats them.
  return screen::role_attribute(colour_flag, static_cast<screen::Role>(number));
}

std::string text(const platform::Frame& frame, int r, int from, int to) {
  std::string bytes;
  for (int c = from; c <= to; ++c) bytes += static_cast<char>(char_at(frame, r, c));
  // The function text does not hide the namespace text here, because lookup before :: ignores
  // functions.
  return text::cp437_to_utf8(bytes);
}

std::string dump(const platform::Frame& frame) {
  std::string out;
  for (int r = 1; r <= screen::kRows; ++r) out += text(frame, r, 1, screen::kCols) + "\n";
  return out;
}

bool shown_in(const std::vector<platform::ShownFrame>& frames, int r, const std::string& t,
              int col) {
  for (const platform::ShownFrame& f : frames) {
    std::string from = text(f.frame(), r, col == 0 ? 1 : col, screen::kCols);
    // With a column given the text must begin exactly there; with 0 it may stand anywhere in the
    // row.
    if (col == 0 ? from.find(t) != std::string::npos : from.compare(0, t.size(), t) == 0)
      return true;
  }
  return false;
}

std::string golden_text(const platform::Frame& frame) {
  std::string rows;
  for (int r = 1; r <= screen::kRows; ++r)
    rows += text::trim_right(text(frame, r, 1, screen::kCols)) + "\n";
  // Trimmed blanks are not lost to the comparison: the attribute map still has 80 letters for each
  // row, so a coloured blank shows.
  return rows + attribute_map(frame) + "-- cursor row " + std::to_string(frame.cursor_row) +
         " column " + std::to_string(frame.cursor_col) +
         (frame.cursor_visible ? " shown" : " hidden") + "\n";
}

void expect_golden(const platform::Frame& frame, const std::string& golden) {
  const std::string path = golden_path(golden);
  const std::string got = golden_text(frame);
  if (updating_goldens()) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // Binary mode keeps the line ends as '\n' on every platform, matching the binary read below.
    // Nothing is compared in this mode.
    std::ofstream(path, std::ios::binary) << got;
    return;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    // ADD_FAILURE does not stop the test, so later goldens of the same test are still checked.
    ADD_FAILURE() << "no golden " << path << " (ZORNIX_UPDATE_GOLDENS=1 writes it)\n" << got;
    return;
  }
  const std::string want(std::istreambuf_iterator<char>(in), {});
  if (want != got)
    ADD_FAILURE() << "the screen is not golden " << path << " (ZORNIX_UPDATE_GOLDENS=1 writes it "
                  << "anew) at " << first_difference(want, got) << "\n"
                  << got;
}

}  // namespace screen_testing
