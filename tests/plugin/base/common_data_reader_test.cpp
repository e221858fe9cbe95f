/*
 * Feeds CommonDataReader bytes made by BitWriter and checks what it returns and how far it says it
 * has read, including how one failed read marks the reader as failed.
 */
#include "plugin/base/common_data_reader.h"

#include <gtest/gtest.h>

#include "support/common/bit_writer.h"
#include "support/common/memory_input_stream.h"

namespace {

using namespace test;

TEST(CommonDataReader, ReadsNumbersSectionsAndTextsInOrder) {
  MemoryInputStream file(
      BitWriter().U8(0).U16(513).U32(2).U8(7).U8(9).U32(0).TerminatedText("ab").Data());
  CommonDataReader in(&file, 1);
  EXPECT_EQ(in.U16(), 513);
  EXPECT_EQ(in.SizedSection(), (Bytes{7, 9}));
  EXPECT_EQ(in.SizedSection(), Bytes{});
  EXPECT_EQ(in.TerminatedText(), "ab");
  // The start offset is not counted: 2 + 4 + 2 + 4 + 3 = 15 of the file's 16 bytes.
  EXPECT_EQ(in.BytesRead(), 15);
}

TEST(CommonDataReader, RefusesSizesBeyondTheFileOrTheLimitAndStaysFailed) {
  MemoryInputStream file(BitWriter().U8(0).U32(2).U32(0xFFFFFFFF).Data());
  CommonDataReader limited(&file, 1);
  // Four bytes follow the size, so the limit refuses it, not the end of the file.
  EXPECT_TRUE(limited.SizedSection(2).empty());
  EXPECT_EQ(limited.U8(), 0);
  EXPECT_EQ(limited.BytesRead(), -1);

  CommonDataReader huge(&file, 5);
  // 0xFFFFFFFF elements of 8 bytes overflow a 32-bit byte count.
  EXPECT_TRUE(huge.Array<uint64_t>(huge.U32()).empty());
  EXPECT_EQ(huge.BytesRead(), -1);
  EXPECT_EQ(CommonDataReader(nullptr, 1).BytesRead(), -1);
}

}  // namespace
