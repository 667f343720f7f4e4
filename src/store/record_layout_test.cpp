/*
 * Checks that the field lengths of an entry record add up to 778 bytes.
 */
#include "store/record_layout.h"

#include <gtest/gtest.h>

namespace {

TEST(RecordLayout, RecordLengthIsTheSumOfTheFieldLengths) {
  EXPECT_EQ(store::kRecordLength, 778);
  int sum = 0;
  for (int length : store::kFieldLength) sum += length;
  EXPECT_EQ(sum, 778);
}

}  // namespace
