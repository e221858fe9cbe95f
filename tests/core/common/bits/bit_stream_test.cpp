/*
 * Checks a stream that packs bits from the highest bit of each byte downwards. Reading and writing
 * use separate buffers but one position and one length, so each moves the other along, and setting
 * either buffer starts again at bit 0.
 */
#include "common/bits/bit_stream.h"

#include <gtest/gtest.h>

#include <random>

#include "support/common/bytes.h"

namespace {

using test::Bytes;

TEST(BitStream, WritesMostSignificantFirstAndDropsWhatDoesNotFit) {
  Bytes bytes(8);
  BitStream stream;
  stream.SetWriteStream(bytes.data(), bytes.size());
  // Only the low bits count: 0xFD gives 101 and the 2 gives 0, together the nibble A. The width of
  // 40 is taken as 32, which leaves 12 of the 64 bits for the top of the last value, 0x567.
  stream.WriteBits(0xFD, 3);
  stream.WriteBit(2);
  const uint16_t nWords[] = {0x1234};
  stream.WriteData(nWords, 1);
  stream.WriteBits(0x89ABCDEF, 40);
  stream.WriteDWord(0x567FFFFF);
  EXPECT_EQ(bytes, (Bytes{0xA1, 0x23, 0x48, 0x9A, 0xBC, 0xDE, 0xF5, 0x67}));
}

TEST(BitStream, ReadsEveryWidthAtEveryPositionUpToTheEnd) {
  std::mt19937 random(1);
  Bytes bytes(14);
  for (BYTE& nByte : bytes) nByte = random();
  const uint32_t nTotal = bytes.size() * 8;

  BitStream stream;
  EXPECT_EQ(stream.ReadDWord(), 0u);
  for (uint32_t nStart = 0; nStart <= nTotal; ++nStart) {
    for (uint32_t nBits = 0; nBits <= 33; ++nBits) {
      // A read past the end returns just the bits that remain, right-aligned and without padding;
      // a width of 33 acts as 32.
      const uint32_t nEnd = std::min(nStart + std::min(nBits, 32u), nTotal);
      uint32_t nExpected = 0;
      for (uint32_t i = nStart; i < nEnd; ++i) {
        nExpected = nExpected << 1 | (bytes[i / 8] >> (7 - i % 8) & 1);
      }

      stream.SetReadStream(bytes.data(), bytes.size());
      for (uint32_t i = 0; i < nStart; ++i) stream.ReadBit();
      ASSERT_EQ(stream.ReadBits(nBits), nExpected) << nStart << ' ' << nBits;
      ASSERT_EQ(stream.BitsLeft(), nTotal - nEnd);
    }
  }
}

TEST(BitStream, HoldsAReadAndAWriteBufferThatShareOnePosition) {
  const Bytes input = {0xC3, 0x5A};
  Bytes output(2);
  BitStream stream;
  stream.SetWriteStream(output.data(), output.size());
  stream.SetReadStream(input.data(), input.size());
  EXPECT_EQ(stream.ReadByte(), 0xC3);
  stream.WriteByte(0x81);
  EXPECT_EQ(output, (Bytes{0x00, 0x81}));
  EXPECT_EQ(stream.BitsLeft(), 0u);

  stream.SetWriteStream(output.data(), 1);
  EXPECT_EQ(stream.ReadBits(16), 0xC3u) << "the input, as long as the length given last";
  stream.WriteBit(1);  // the read has used up the length for writing too
  EXPECT_EQ(output, (Bytes{0x00, 0x81}));

  Bytes written = {0xFF, 0xFF};
  BitStream writeOnly;
  writeOnly.SetWriteStream(written.data(), written.size());
  // With no read buffer the result is 0 and the position stays put, and the 0xFF bytes show that
  // the write buffer is not read instead.
  EXPECT_EQ(writeOnly.ReadDWord(), 0u);
  EXPECT_EQ(writeOnly.BitsLeft(), 16u);
}

}  // namespace
