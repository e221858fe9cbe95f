/*
 * Compares MD5 digests, written as hex text, with known values for a one-call calculation and for
 * a message fed in pieces.
 */
#include "common/hash/md5.h"

#include <gtest/gtest.h>

#include "support/common/bytes.h"

namespace {

std::string Hex(const Md5Result& digest) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string strHex;
  // The high half of the byte comes first, so 0x90 becomes "90".
  for (const BYTE nByte : digest) strHex += {kDigits[nByte >> 4], kDigits[nByte & 15]};
  return strHex;
}

TEST(MD5, DigestsOneBufferUnlessItIsEmpty) {
  const test::Bytes abc = test::ToBytes("abc");
  Md5Result digest;
  ASSERT_TRUE(MD5Encoder::Calculate(abc.data(), 3, digest));
  // The refused calls sit between the calculation and its check, so they must also leave the
  // earlier digest untouched.
  EXPECT_FALSE(MD5Encoder::Calculate(abc.data(), 0, digest));
  EXPECT_FALSE(MD5Encoder::Calculate(nullptr, 3, digest));
  EXPECT_EQ(Hex(digest), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(MD5, PadsEveryLengthHoweverItIsFed) {
  // Padding adds one byte and an eight-byte length. With 55 bytes that makes exactly one block of
  // 64, while 56 bytes already need a second block.
  const struct {
    uint32_t nLength;
    const char* szDigest;
  } cases[] = {
      {0, "d41d8cd98f00b204e9800998ecf8427e"},  {55, "6912ee65fff2d9f9ce2508cddf8bcda0"},
      {56, "51fdd1acda72405dfdfa03fcb85896d7"}, {63, "48a6295221902e8e0938f773a7185e72"},
      {64, "b2d3f56bc197fd985d5965079b5e7148"}, {1000, "a24f1e3ef66950e1327f210e3997ba2c"}};
  test::Bytes message(1000);
  for (size_t i = 0; i < message.size(); ++i) message[i] = i % 251;

  MD5Encoder encoder;
  for (const auto& c : cases) {
    for (const uint32_t nPiece : {1, 63, 64, 65, 1000}) {
      // One encoder serves every round, so beginning anew must wipe all that the previous message
      // left. For length 0 no update follows at all.
      encoder.CalcBegin();
      for (uint32_t i = 0; i < c.nLength; i += nPiece) {
        encoder.CalcUpdate(&message[i], std::min(nPiece, c.nLength - i));
      }
      Md5Result digest;
      encoder.CalcEnd(digest);
      EXPECT_EQ(Hex(digest), c.szDigest) << c.nLength << " in pieces of " << nPiece;
    }
  }
}

}  // namespace
