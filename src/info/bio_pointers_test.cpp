/*
 * Checks make_bio_pointers on small biography texts with the expected pointer files written out in
 * full, then on input it must refuse, then right at its limits. Refusals are matched by part of
 * their message, so the wording around that part may change.
 */
#include "info/bio_pointers.h"

#include <gtest/gtest.h>

namespace {

std::string headers(int count, const std::string& name) {
  std::string file;
  // Each biography takes the length of the name plus 10 bytes: the backslash, two line ends of 2
  // and the 5 characters of the text.
  for (int i = 0; i < count; ++i) file += "\\" + name + "\r\nText.\r\n";
  return file;
}

TEST(BioPointers, PositionsNamesAndEnd) {
  struct Case {
    const char* what;
    std::string file;
    std::string pointers;
  };
  // Positions can be counted by hand: with CR LF the first header line takes 13 bytes and its text
  // 11, so the second starts at 24; with LF alone it is 12 + 10 = 22.
  const Case cases[] = {
      {"CR LF", "\\Ford, John\r\nDirector.\r\n\\Wayne, John\r\nActor.\r\n",
       "2\r\n0\r\nFord, John\r\n24\r\nWayne, John\r\n46\r\n"},
      {"LF alone counts its real bytes", "\\Ford, John\nDirector.\n\\Wayne, John\nActor.\n",
       "2\r\n0\r\nFord, John\r\n22\r\nWayne, John\r\n42\r\n"},
      {"text before the first header belongs to nobody", "Notes\r\n\\Ford, John\r\nX\r\n",
       "1\r\n7\r\nFord, John\r\n23\r\n"},
      {"a lone backslash names nobody", "\\Ford, John\r\n\\\r\n\\   \r\nX\r\n",
       "1\r\n0\r\nFord, John\r\n25\r\n"},
      {"backslash inside a line", "\\Ford, John\r\nA \\B\r\n", "1\r\n0\r\nFord, John\r\n19\r\n"},
      {"last line without a line end", "\\Ford, John\r\nX", "1\r\n0\r\nFord, John\r\n14\r\n"},
      {"end-of-file mark left out", "\\Ford, John\r\nX\r\n\x1a", "1\r\n0\r\nFord, John\r\n16\r\n"},
      {"header as the very last line", "\\Ford, John", "1\r\n0\r\nFord, John\r\n11\r\n"},
  };
  for (const auto& c : cases) {
    info::BioPointers made = info::make_bio_pointers(c.file);
    EXPECT_EQ(made.bytes, c.pointers) << c.what;
    EXPECT_EQ(made.error, "") << c.what;
  }
}

TEST(BioPointers, RefusesWhatTheProgramCannotRead) {
  struct Case {
    const char* what;
    std::string file;
    const char* error_part;
  };
  // The last case has 150 names, under the count limit, but their lines alone take 150 * 42 = 6300
  // bytes.
  const Case cases[] = {
      {"empty file", "", "no biographies"},
      {"no header line", "Ford, John\r\nDirector.\r\n", "no biographies"},
      {"more than the table holds", headers(201, "A"), "201 biographies"},
      {"pointer file past its read", headers(150, std::string(40, 'N')), "only 6144"},
  };
  for (const auto& c : cases) {
    info::BioPointers made = info::make_bio_pointers(c.file);
    EXPECT_EQ(made.bytes, "") << c.what;
    EXPECT_NE(made.error.find(c.error_part), std::string::npos) << c.what << ": " << made.error;
  }
}

TEST(BioPointers, LimitsAreInclusive) {
  info::BioPointers full = info::make_bio_pointers(headers(200, "A"));
  EXPECT_EQ(full.count, 200);
  EXPECT_EQ(full.error, "");

  // A last name long enough to bring the pointer file to exactly the bytes the program reads;
  // one more letter is too many.
  auto with_last_name = [](std::size_t length) {
    return headers(99, std::string(48, 'N')) + headers(1, std::string(length, 'N'));
  };
  std::size_t made = info::make_bio_pointers(with_last_name(48)).bytes.size();
  ASSERT_LT(made, info::kPointerFileBytes);
  // The first build comes to 5590 bytes, so 554 more letters make the last name 602 long. That
  // moves the end position from 5800 to 6354, still four digits, so each letter adds exactly one
  // byte to the pointer file.
  std::size_t length = 48 + info::kPointerFileBytes - made;
  info::BioPointers exact = info::make_bio_pointers(with_last_name(length));
  EXPECT_EQ(exact.error, "");
  EXPECT_EQ(exact.bytes.size(), info::kPointerFileBytes);
  EXPECT_NE(info::make_bio_pointers(with_last_name(length + 1)).error, "");
}

}  // namespace
