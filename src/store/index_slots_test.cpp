#include "store/index_slots.h"

#include <gtest/gtest.h>

#include "text/text.h"

namespace {

TEST(IndexSlots, SlotOfEveryIndex) {
  struct Case {
    int index;
    const char* key;
    int slot;
  };
  const Case cases[] = {
      {1, "AA", 1},      {1, "AB", 2},
      {1, "AZ", 26},     {1, "BA", 27},
      {1, "ZZ", 676},    {1, "ABYSS", 2},
      {1, "A", 1},       {1, "M", 313},
      {1, "M ", 313},    {1, "M'", 313},
      {1, "M.", 313},    {1, "M/", 313},
      {1, "B1", 27},     {1, "A1", 1},
      {1, "A ", 1},      {1, "39 STEPS", 1},
      {1, "", 1},        {1, " ", 1},
      {1, "[X", 676},    {1, "Z[", 676},
      {2, "AA", 677},    {2, "O/BRIEN", 677 + 26 * 14},
      {2, "A1", 677},    {2, "B1", 703},
      {2, "1", 677},     {3, "ZZ", 2028},
      {4, "AA", 2029},   {4, "ZZ", 2704},
      {4, "\x8e", 2704}, {5, "1899", 2705},
      {5, "1900", 2705}, {5, "1901", 2706},
      {5, "2029", 2834}, {5, "2030", 2834},
      {5, "", 2705},     {5, "1950", 2755},
      {6, "1", 2835},    {6, "3", 2837},
      {6, "9", 2843},    {6, "A", 2844},
      {6, "B", 2845},    {6, "b", 2845},
      {6, "0", 2835},    {6, "~", 2884},
  };
  for (const auto& c : cases)
    EXPECT_EQ(store::slot_of(c.index, c.key), c.slot)
        << "index " << c.index << " key '" << c.key << "'";
}

TEST(IndexSlots, RangesOfSearchValues) {
  struct Case {
    int index;
    const char* value;
    const char* second;
    int first, last;
  };
  const Case cases[] = {
      // A whole letter, and a key whose second character is below "A", also look in the
      // slot before the letter, where files of earlier versions may hold such keys.
      {1, "M", "", 312, 338},
      {1, "M.", "", 312, 338},
      {1, "M5", "", 312, 313},
      {1, "MA", "", 313, 313},
      {1, "MAR", "", 313, 313},
      {1, "A", "", 1, 26},
      {1, "A5", "", 1, 1},
      {2, "A", "", 677, 702},
      {2, "O/", "", 1040, 1066},
      {1, "O/", "", 364, 365},
      {1, "1", "", 1, 1},
      {3, "Z", "", 2002, 2028},
      {5, "1950", "1960", 2755, 2765},
      {5, "1800", "2100", 2705, 2834},
      {5, "1950", "", 2755, 2755},
      {6, "A", "", 2844, 2844},
  };
  for (const auto& c : cases) {
    store::SlotRange r = store::slot_range(c.index, c.value, c.second);
    EXPECT_EQ(r.first, c.first) << c.index << " " << c.value;
    EXPECT_EQ(r.last, c.last) << c.index << " " << c.value;
  }
}

// "B MOVIE" compares before "B52 STORY"; both now share the first slot of B, whose chain keeps
// them in that order. Files of earlier versions hold "B52 STORY" in the last slot of A.
TEST(IndexSlots, KeysBelowTheLettersShareTheLettersFirstSlot) {
  EXPECT_EQ(store::slot_of(1, "B MOVIE"), store::slot_of(1, "B52 STORY"));
  EXPECT_EQ(store::slot_of(1, "B-MOVIE"), store::slot_of(1, "BA"));
  struct Case {
    int index;
    const char* key;
    int former;
  };
  const Case cases[] = {
      {1, "B52 STORY", 26}, {1, "B-MOVIE", 26}, {1, "M/", 312}, {2, "B1", 702},
      {1, "B MOVIE", 0},    {1, "BA", 0},       {1, "A1", 0},   {2, "O/", 0},
      {1, "1A", 0},         {5, "1950", 0},     {6, "A", 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(store::former_slot(c.index, c.key), c.former) << c.index << " '" << c.key << "'";
}

// Whatever the bytes of a key or a search value, its slot and its slot range lie inside the
// region of its index.
TEST(IndexSlots, EverySlotAndRangeStaysInItsRegion) {
  for (int index = 1; index <= 6; ++index) {
    const store::SlotRange region = store::index_region(index);
    auto inside = [&](int s) { return s >= region.first && s <= region.last; };
    for (int c1 = 0; c1 < 256; ++c1) {
      for (int c2 = -1; c2 < 256; ++c2) {
        std::string key(1, static_cast<char>(c1));
        if (c2 >= 0) key += static_cast<char>(c2);
        const store::SlotRange r = store::slot_range(index, key, key);
        ASSERT_TRUE(inside(store::slot_of(index, key))) << index << " " << c1 << " " << c2;
        ASSERT_TRUE(inside(r.first) && inside(r.last) && r.first <= r.last) << index << " " << c1;
        const int former = store::former_slot(index, key);
        ASSERT_TRUE(former == 0 || (inside(former) && former >= r.first)) << index << " " << c1;
      }
    }
  }
}

TEST(IndexSlots, KeysOfAnEntry) {
  store::RecordBuffer b;
  b.field[store::kTitle] = "The Abyss";
  b.field[store::kDirector] = "cameron";
  b.field[store::kYear] = "1989";
  b.field[store::kCategory] = "8";
  // Padded as stored, so that a value just typed compares like one read from the disk.
  EXPECT_EQ(store::index_key(b, 1), text::fit("ABYSS", 33));
  EXPECT_EQ(store::index_key(b, 2), text::fit("CAMERON", 20));
  EXPECT_EQ(store::index_key(b, 5), "1989");
  EXPECT_EQ(store::index_key(b, 6), "8");
  b.field[store::kTitle] = "The";
  EXPECT_EQ(store::index_key(b, 1), std::string(33, ' '));
}

}  // namespace
