/*
 * Checks entry numbering in memory and the free list's byte form, including a round trip through
 * the disk. add_number and delete_number stand for an addition and a deletion on a bare VideoFile,
 * and file_with_entries builds the starting state through add_number as well. The last test needs
 * a whole test program, since it writes and reads the available-entries file.
 */
#include "store/free_entries.h"

#include <gtest/gtest.h>

#include <set>

#include "store/program.h"
#include "store/store_testing.h"
#include "store/test_program.h"
#include "store/words.h"

using TestProgram = TestProgramOf<store::Program>;

namespace {

// Deletes n the way a deletion changes the numbering.
void delete_number(store::VideoFile& f, int n) {
  store::give_back_entry_number(f, n);
}

int add_number(store::VideoFile& f) {
  // Both steps are needed: without the count, an empty list would give the same number again.
  int n = store::take_entry_number(f);
  store::count_new_entry(f, n);
  return n;
}

store::VideoFile file_with_entries(int count) {
  store::VideoFile f;
  for (int i = 0; i < count; ++i) add_number(f);
  return f;
}

TEST(Numbering, ReusesTheMostRecentlyFreedFirst) {
  store::VideoFile f = file_with_entries(40);
  EXPECT_EQ(f.highest_entry, 40);
  delete_number(f, 7);
  delete_number(f, 20);
  delete_number(f, 40);  // the highest: it goes down
  EXPECT_EQ(f.entry_count, 37);
  EXPECT_EQ(f.highest_entry, 39);
  // 7, 20 and 40 sit in words 2 to 4, so the top is 4 and 40 comes back first.
  EXPECT_EQ(f.free_list[1], 4);
  EXPECT_EQ(add_number(f), 40);
  EXPECT_EQ(f.highest_entry, 40);  // a reused number above the highest raises it
  EXPECT_EQ(add_number(f), 20);
  EXPECT_EQ(add_number(f), 7);
  EXPECT_EQ(f.free_list[1], 0);
  // The list is empty again, so the next number is the highest, 40, plus 1.
  EXPECT_EQ(add_number(f), 41);
  EXPECT_EQ(f.entry_count, 41);
}

TEST(Numbering, TheAddLoopsFreePositionWalksDownTheList) {
  store::VideoFile f = file_with_entries(5);
  delete_number(f, 2);
  delete_number(f, 4);
  // The list holds 2 in word 2 and 4 in word 3. The position goes 3, 2, 0 and gives 4, then 2,
  // then the highest, 5, plus 1; the list itself is not changed.
  int pos = f.free_list[1];
  std::vector<int> given;
  for (int k = 0; k < 3; ++k) {
    int n = store::new_entry_number(f, pos);
    store::count_new_entry(f, n);
    pos = store::lower_free_position(pos);
    given.push_back(n);
  }
  EXPECT_EQ(given, (std::vector<int>{4, 2, 6}));
  EXPECT_EQ(pos, 0);
}

TEST(Numbering, AFullListDropsTheNumberButNeverRepeatsOne) {
  store::VideoFile f = file_with_entries(300);
  std::set<int> in_use;
  for (int n = 1; n <= 300; ++n) in_use.insert(n);
  // 99 deletions fill the list; the 100th and 101st cannot be kept. The 101st is the highest.
  for (int n = 1; n <= 100; ++n) {
    // Numbers 1 to 99 fill words 2 to 100; 100 finds no room and is refused.
    EXPECT_EQ(store::give_back_entry_number(f, n), n < 100) << n;
    in_use.erase(n);
  }
  EXPECT_FALSE(store::give_back_entry_number(f, 300));
  in_use.erase(300);
  EXPECT_EQ(f.free_list[1], 100);
  EXPECT_EQ(f.highest_entry, 300);
  // All 101 deletions lower the count, 300 - 101 = 199, though two of the numbers were not kept.
  EXPECT_EQ(f.entry_count, 199);
  EXPECT_EQ(store::free_list_bytes(f).size(), 200u);

  // The first 99 additions empty the list and the other 51 get 301 to 351. The insert fails if a
  // number still in use is handed out.
  for (int k = 0; k < 150; ++k) {
    int n = add_number(f);
    EXPECT_TRUE(in_use.insert(n).second) << "number given twice: " << n;
    EXPECT_GE(f.highest_entry, n);
  }
}

TEST(Numbering, TheHighestNeverFallsBelowANumberInUse) {
  // Entry 10 was reused while the highest was lower (as older files can hold).
  store::VideoFile f = file_with_entries(10);
  delete_number(f, 10);
  delete_number(f, 9);
  // Freeing 10 and then 9 lowers the highest twice; both wait on the list, 9 on top.
  EXPECT_EQ(f.highest_entry, 8);
  EXPECT_EQ(add_number(f), 9);
  EXPECT_EQ(add_number(f), 10);
  EXPECT_EQ(f.highest_entry, 10);
  EXPECT_EQ(add_number(f), 11);
  // A number already on the list is not listed twice.
  delete_number(f, 5);
  EXPECT_FALSE(store::give_back_entry_number(f, 5));
  EXPECT_EQ(add_number(f), 5);
  // 5 was listed once, so after its reuse the list is empty and the highest, 11, leads to 12.
  EXPECT_EQ(add_number(f), 12);
}

TEST(FreeListFile, WordsAreLittleEndianAndNonsenseReadsAsAShorterList) {
  store::VideoFile f;
  f.free_list[1] = 3;
  f.free_list[2] = 300;
  f.free_list[3] = 32767;
  const std::string bytes = store::free_list_bytes(f);
  // 300 is 0x012c, stored low byte first as 2c 01. The explicit length keeps the zero byte from
  // ending the string.
  EXPECT_EQ(bytes.substr(0, 6), std::string("\x03\x00\x2c\x01\xff\x7f", 6));

  struct Case {
    const char* what;
    std::vector<int> words;  // from word 1
    std::vector<int> list;   // numbers kept, oldest first
  };
  const Case cases[] = {
      {"sound", {3, 300, 5}, {300, 5}},
      {"top out of range", {101, 4, 5}, {}},
      {"top 1", {1, 4}, {}},
      {"negative top", {-3, 4}, {}},
      {"bad numbers", {5, 0, -2, 7, 7}, {7}},
  };
  for (const auto& c : cases) {
    // Words a case does not give stay zero.
    std::string raw(200, '\0');
    for (std::size_t w = 0; w < c.words.size(); ++w)
      store::put_word(raw, static_cast<int>(w) + 1, c.words[w]);
    store::VideoFile g;
    store::load_free_list_bytes(g, raw);
    std::vector<int> list;
    for (int w = 2; w <= g.free_list[1]; ++w) list.push_back(g.free_list[w]);
    EXPECT_EQ(list, c.list) << c.what;
    // The first number sits in word 2, so a list of k numbers has its top at k + 1, and an empty
    // one has 0.
    EXPECT_EQ(g.free_list[1], c.list.empty() ? 0 : 1 + static_cast<int>(c.list.size())) << c.what;
  }
  store::VideoFile s;
  store::load_free_list_bytes(s, std::string("\x02\x00\x09", 3));  // short: word 2 missing
  EXPECT_EQ(s.free_list[1], 0);
}

TEST(FreeListFile, SavedWholeAndReadBack) {
  TestProgram p;
  store_testing::create_video_file(p);
  EXPECT_EQ(store_testing::file_bytes(p, "FILMS.VAV"), std::string(200, '\0'));
  p.app.file.free_list[1] = 2;
  // 513 is 0x0201, whose two bytes differ, so a swapped order would show.
  p.app.file.free_list[2] = 513;
  ASSERT_EQ(store::save_free_list(p.app), 0);
  std::string bytes = store_testing::file_bytes(p, "FILMS.VAV");
  ASSERT_EQ(bytes.size(), 200u);
  EXPECT_EQ(bytes.substr(0, 4), std::string("\x02\x00\x01\x02", 4));
  // Memory is cleared so that the 513 checked below has to come from the disk.
  p.app.file.free_list.fill(0);
  ASSERT_EQ(store::read_free_list(p.app), 0);
  EXPECT_EQ(p.app.file.free_list[2], 513);
}

}  // namespace
