#include "store/index_slots.h"

#include <gtest/gtest.h>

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
      {1, "M.", 313},    {1, "M/", 312},
      {1, "B1", 26},     {1, "A1", 1},
      {1, "A ", 1},      {1, "39 STEPS", 1},
      {1, "", 1},        {1, " ", 1},
      {1, "[X", 676},    {1, "Z[", 676},
      {2, "AA", 677},    {2, "O/BRIEN", 677 + 26 * 14},
      {2, "A1", 677},    {2, "B1", 702},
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
      {1, "M", "", 313, 338},
      {1, "M.", "", 313, 338},
      {1, "MA", "", 313, 313},
      {1, "MAR", "", 313, 313},
      {2, "O/", "", 1041, 1066},
      {1, "O/", "", 364, 364},
      {1, "1", "", 1, 1},
      {3, "Z", "", 2003, 2028},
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

TEST(IndexSlots, KeysOfAnEntry) {
  store::RecordBuffer b;
  b.field[store::kTitle] = "The Abyss";
  b.field[store::kDirector] = "cameron";
  b.field[store::kYear] = "1989";
  b.field[store::kCategory] = "8";
  EXPECT_EQ(store::index_key(b, 1), "ABYSS");
  EXPECT_EQ(store::index_key(b, 2), "CAMERON");
  EXPECT_EQ(store::index_key(b, 5), "1989");
  EXPECT_EQ(store::index_key(b, 6), "8");
}

}  // namespace
