/*
 * Checks bit fields numbered from the lowest bit of each byte upwards, comparing copies bit by
 * bit. Buffers have just the bytes a field touches.
 */
#include "common/bits/bit_fields.h"

#include <gtest/gtest.h>

#include "support/common/bytes.h"

namespace {

using test::Bytes;

bool BitAt(const Bytes& bytes, uint32_t nBit) { return bytes[nBit / 8] >> nBit % 8 & 1; }

Bytes Pattern(size_t nBytes) {
  Bytes bytes(nBytes);
  for (size_t i = 0; i < nBytes; ++i) bytes[i] = static_cast<BYTE>(0x9D * (i + 1) + 0x35);
  return bytes;
}

TEST(BitFields, ReadsNumbersLeastSignificantBitFirst) {
  // 0x01B4 >> 2 is 0x6D. A width of 40 is read as 32. At offset 5, 32 bits span five bytes.
  const struct {
    Bytes stored;
    uint32_t nOffset, nBits, nValue;
  } cases[] = {{{0xB4, 0x01}, 2, 7, 0x6D},
               {{0x78, 0x56, 0x34, 0x12}, 0, 40, 0x12345678},
               {{0xE0, 0x00, 0x00, 0x00, 0x11}, 5, 32, 0x88000007},
               {{}, 3, 0, 0}};
  for (const auto& c : cases) EXPECT_EQ(ReadBits(c.stored.data(), c.nOffset, c.nBits), c.nValue);
}

TEST(BitFields, CopiesEveryLengthAtEveryOffsetWithinTheFieldsOwnBytes) {
  for (uint32_t nOffset = 0; nOffset < 12; ++nOffset) {
    for (uint32_t nBits = 1; nBits <= 70; ++nBits) {
      const Bytes source = Pattern(BytesForBits(nOffset + nBits));
      Bytes field(BytesForBits(nBits), 0xFF);
      ReadBits(field.data(), source.data(), nOffset, nBits);
      for (uint32_t i = 0; i < field.size() * 8; ++i) {
        // The 0xFF fill shows that spare bits in the last byte get cleared.
        ASSERT_EQ(BitAt(field, i), i < nBits && BitAt(source, nOffset + i));
      }

      Bytes target(source.size(), 0xFF);
      WriteBits(target.data(), nOffset, field.data(), nBits);
      for (uint32_t i = 0; i < target.size() * 8; ++i) {
        // Bits before the field survive, but the rest of its last byte becomes 0, so fields
        // sharing a byte must be written in ascending order.
        ASSERT_EQ(BitAt(target, i), i < nOffset || (i < nOffset + nBits && BitAt(source, i)));
      }
    }
  }
}

}  // namespace
