/*
 * Writes one small record with a bit writer and reads it back through the cursor: bounded,
 * unbounded and cut short. A failed read gives zero, and the failure then sticks to the cursor.
 */
#include "common/bits/bit_cursor.h"

#include <gtest/gtest.h>

#include "support/common/bit_writer.h"

namespace {

using test::BitWriter;
using test::Bytes;

Bytes Record() {
  BitWriter out;
  out.Bits(0, 3).Bits(0x155, 9).Bits(-5, 6).Id({7, 0x01020304}).TerminatedText("Elm").Bits(2, 2);
  return out.Data();
}

int ReadRecord(BitCursor in) {
  // None of the numbers expected from Bits is 0, so a failed read cannot pass for a field.
  const bool bRight = in.Bits(9) == 0x155 && in.SignedBits(6) == -5 &&
                      in.Id() == FeatureId(7, 0x01020304) && in.TerminatedText() == "Elm" &&
                      in.Bits(2) == 2;
  EXPECT_EQ(bRight, in.Ok());
  return in.BitsRead();
}

TEST(BitCursor, ReadsFieldsAndTextsWithOrWithoutAKnownEnd) {
  const Bytes record = Record();
  EXPECT_EQ(ReadRecord(BitCursor(record.data(), record.size(), 3)), 103);
  EXPECT_EQ(ReadRecord(BitCursor::Unbounded(record.data(), 3)), 103);
}

TEST(BitCursor, FailsOnEveryTruncation) {
  for (Bytes record = Record(); !record.empty();) {
    record = Bytes(record.begin(), record.end() - 1);
    EXPECT_EQ(ReadRecord(BitCursor(record.data(), record.size(), 3)), -1) << record.size();
  }
}

TEST(BitCursor, StaysFailed) {
  const Bytes bytes(16, 0xFF);
  BitCursor in(bytes.data(), bytes.size());
  // Asks for more than 32 bits at once, which fails although 128 are there.
  EXPECT_EQ(in.Bits(33), 0u);
  EXPECT_FALSE(in.Seek(0));
  EXPECT_EQ(in.Bits(1), 0u);
  EXPECT_EQ(in.BitsRead(), -1);
}

TEST(BitCursor, RefusesACountThatCannotFit) {
  const Bytes bytes = {3, 0, 0, 0};
  // The count itself takes 8 of the 32 bits; 3 items of 8 bits fill the other 24, but 3 of 9 need
  // 27.
  EXPECT_EQ(BitCursor(bytes.data(), 4).Count(8, 8), 3u);
  BitCursor in(bytes.data(), 4);
  EXPECT_EQ(in.Count(8, 9), 0u);
  EXPECT_FALSE(in.Ok());
  EXPECT_EQ(BitCursor(bytes.data(), 4).Fit(0xFFFFFFFF, 0), 0u);
}

}  // namespace
