// The files the program ships on its program disk (data/): the instruction topics and the
// biographies. They are read in one read of a fixed size and cut at CR LF, so a file that
// grows past its read, a line too long for the viewer or a pointer that misses its header
// would show the user a cut or garbled text; these tests keep the shipped files within reach.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "info/bio_pointers.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kTopicListBytes = 1024;
constexpr std::size_t kTopicTextBytes = 8400;
constexpr std::size_t kDisplayLines = 120;
constexpr std::size_t kViewerColumns = 76;  // from column 3, clear of the frame
constexpr std::size_t kMenuTopics = 18;     // menu rows 5 to 22, inside the frame
constexpr std::size_t kMenuItemColumns = 66;
constexpr std::size_t kNameField = 20;  // the Director and lead fields of an entry
constexpr std::size_t kMinBiographies = 50;

fs::path disk() {
  return fs::path(ZORNIX_SOURCE_DIR) / "data";
}

std::string read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Plain text: printable ASCII, every line ended by CR LF, none wider than the viewer.
void expect_plain_text(const std::string& name, const std::string& bytes) {
  ASSERT_TRUE(bytes.ends_with("\r\n")) << name;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(bytes[i]);
    bool line_end = (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ||
                    (c == '\n' && i > 0 && bytes[i - 1] == '\r');
    ASSERT_TRUE(line_end || (c >= 32 && c <= 126))
        << name << ": byte " << int(c) << " at " << i << " is no CR LF or printable ASCII";
  }
  for (const std::string& line : lines_of(bytes))
    EXPECT_LE(line.size(), kViewerColumns) << name << ": " << line;
}

std::vector<std::string> topic_names() {
  std::string list = read(disk() / "TU1.V0");
  EXPECT_LE(list.size(), kTopicListBytes);
  std::vector<std::string> lines = lines_of(list);
  if (lines.empty() || lines[0].empty() ||
      !std::all_of(lines[0].begin(), lines[0].end(),
                   [](unsigned char c) { return std::isdigit(c); })) {
    ADD_FAILURE() << "TU1.V0 starts with no count";
    return {};
  }
  EXPECT_EQ(std::stoul(lines[0]), lines.size() - 1) << "the count and the names disagree";
  return {lines.begin() + 1, lines.end()};
}

TEST(ProgramDisk, TopicListFitsTheMenu) {
  expect_plain_text("TU1.V0", read(disk() / "TU1.V0"));
  std::vector<std::string> names = topic_names();
  EXPECT_GE(names.size(), 1u);
  EXPECT_LE(names.size(), kMenuTopics);
  for (const std::string& name : names) {
    EXPECT_FALSE(name.empty());
    EXPECT_LE(name.size(), kMenuItemColumns) << name;
  }
}

TEST(ProgramDisk, EveryTopicHasItsTextWithinTheRead) {
  std::size_t count = topic_names().size();
  for (std::size_t n = 1; n <= count; ++n) {
    std::string name = "TU1.V" + std::to_string(n);
    ASSERT_TRUE(fs::exists(disk() / name)) << name;
    std::string text = read(disk() / name);
    expect_plain_text(name, text);
    EXPECT_LE(text.size(), kTopicTextBytes) << name;
    // The viewer adds one empty line after the last line end.
    EXPECT_LE(lines_of(text).size() + 1, kDisplayLines) << name;
    EXPECT_NE(lines_of(text)[0], "") << name << " starts with an empty line";
  }
  EXPECT_FALSE(fs::exists(disk() / ("TU1.V" + std::to_string(count + 1))))
      << "a topic text that no menu item names";
}

struct Biography {
  std::string name;
  std::vector<std::string> text;
};

std::vector<Biography> biographies() {
  std::vector<Biography> found;
  for (const std::string& line : lines_of(read(disk() / "ZNX.BIO"))) {
    if (line.starts_with("\\"))
      found.push_back({line.substr(1), {}});
    else if (!found.empty())
      found.back().text.push_back(line);
  }
  return found;
}

TEST(ProgramDisk, PointerFileIsWhatTheToolMakes) {
  std::string bios = read(disk() / "ZNX.BIO");
  std::string pointers = read(disk() / "ZNXPTR.BIO");
  expect_plain_text("ZNX.BIO", bios);
  EXPECT_LE(pointers.size(), info::kPointerFileBytes);
  EXPECT_EQ(info::make_bio_pointers(bios).bytes, pointers);

  // Read back as the program reads it: every position starts the header line of its name.
  std::vector<std::string> lines = lines_of(pointers);
  ASSERT_FALSE(lines.empty());
  std::size_t count = std::stoul(lines[0]);
  EXPECT_GE(count, kMinBiographies);
  ASSERT_EQ(lines.size(), 2 * count + 2);
  for (std::size_t k = 0; k < count; ++k) {
    std::size_t at = std::stoul(lines[1 + 2 * k]);
    const std::string header = "\\" + lines[2 + 2 * k] + "\r\n";
    EXPECT_TRUE(at == 0 || bios.compare(at - 2, 2, "\r\n") == 0) << header;
    EXPECT_EQ(bios.compare(at, header.size(), header), 0) << header;
  }
  EXPECT_EQ(std::stoul(lines.back()), bios.size());
}

// What the viewer shows of a biography: no hidden "\" lines, and a line whose second
// character is "." stands for an empty line, so only " ." may have one.
TEST(ProgramDisk, BiographiesShowAsWritten) {
  for (const Biography& bio : biographies()) {
    std::size_t shown = 0;
    for (const std::string& line : bio.text) {
      if (line.empty()) continue;
      ++shown;
      EXPECT_FALSE(line.size() > 1 && line[1] == '.' && line != " .") << bio.name << ": " << line;
    }
    // A director and two leads, each with a person line and an empty line, fit the display.
    EXPECT_LE(3 * (shown + 2), kDisplayLines) << bio.name;
    EXPECT_GE(shown, 5u) << bio.name;
  }
}

// Entries hold names as the form asks, "Last, First" in 20 places: each biography is found by
// its name cut to that field, and a surname alone finds somebody of that surname.
TEST(ProgramDisk, BiographiesAreFoundByTheNamesUsersType) {
  std::vector<Biography> bios = biographies();
  auto found = [&](const std::string& typed) -> std::string {
    for (const Biography& bio : bios)
      if (upper(bio.name).find(upper(typed)) != std::string::npos) return bio.name;
    return "";
  };
  auto surname = [](const std::string& name) { return name.substr(0, name.find(',')); };
  for (const Biography& bio : bios) {
    const std::string& name = bio.name;
    ASSERT_GE(name.size(), 2u);
    // The entry form takes names that begin so.
    EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(name[0])) &&
                (std::isalpha(static_cast<unsigned char>(name[1])) ||
                 std::string(" .'").find(name[1]) != std::string::npos))
        << name;
    EXPECT_NE(name.find(", "), std::string::npos) << name << " is not Last, First";
    std::string field = name.substr(0, kNameField);
    field.erase(field.find_last_not_of(' ') + 1);
    EXPECT_EQ(found(field), name) << "typed " << field;
    EXPECT_EQ(surname(found(surname(name))), surname(name)) << "typed " << surname(name);
  }
}

}  // namespace
