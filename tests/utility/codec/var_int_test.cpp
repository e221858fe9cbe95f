/*
 * Checks integers and strings of variable length, stored at any bit offset. An unsigned value is
 * cut into groups of seven bits, a signed one is first mapped to an unsigned one, and a string
 * puts its length before its bytes. A shared helper writes and reads each value and compares the
 * bits with bytes given by hand. A failed read returns 0 bits and clears the earlier value.
 */
#include "utility/codec/var_int.h"

#include <gtest/gtest.h>

#include "support/utility/code_writers.h"
#include "utility/codec/vstring.h"

namespace test {
namespace {

// Writes and reads a value at an odd bit offset, in a buffer with no byte to spare.
template <class Coded>
void ExpectStoredAs(const Coded& value, const Bytes& stored) {
  const Bytes expected = BitWriter().Bits(0b101, 3).Append(stored).Data();
  // The fill already holds the three bits before the value, which must survive. In the later bytes
  // the same pattern is stale and has to be overwritten, not merged.
  Bytes record(expected.size(), 0b101);
  EXPECT_EQ(value.BitsSize(), stored.size() * 8);
  EXPECT_EQ(value.ToBits(record.data(), 3), stored.size() * 8);
  EXPECT_EQ(record, expected);

  Coded decoded;
  EXPECT_EQ(decoded.FromBits(record.data(), 3, record.data() + record.size()), stored.size() * 8);
  EXPECT_EQ(decoded.GetValue(), value.GetValue());
  // With one byte less the last bits of the value are missing, so even a value of one byte fails.
  EXPECT_EQ(decoded.FromBits(record.data(), 3, &record.back()), 0u);
  EXPECT_EQ(decoded.GetValue(), Coded().GetValue());
}

TEST(VarUInt32, StoresSevenBitGroupsMostSignificantFirst) {
  // The top bit of a byte says that another follows: 300 is 2 * 128 + 44, which gives 0x82 and
  // 0x2C.
  const std::pair<uint32_t, Bytes> cases[] = {{0, {0x00}},
                                              {127, {0x7F}},
                                              {300, {0x82, 0x2C}},
                                              {16384, {0x81, 0x80, 0x00}},
                                              {UINT32_MAX, {0x8F, 0xFF, 0xFF, 0xFF, 0x7F}}};
  for (const auto& [nValue, stored] : cases) {
    ExpectStoredAs(VarUInt32(nValue), stored);
    BitWriter out;
    EXPECT_EQ(WriteVarUInt32(out, nValue).Data(), stored);
  }
}

TEST(VarUInt32, StopsAfterFiveBytes) {
  // The fifth byte still announces another one, so the read fails although a sixth is there.
  const Bytes endless(6, 0x81);
  EXPECT_EQ(VarUInt32().FromBits(endless.data(), 0, endless.data() + endless.size()), 0u);
}

TEST(VInt32, InterleavesTheSigns) {
  // A value n >= 0 becomes 2 * n and a negative one -2 * n - 1, so 64 is stored as 128 and -1 as
  // 1.
  const std::pair<int32_t, Bytes> cases[] = {{0, {0x00}},
                                             {-1, {0x01}},
                                             {64, {0x81, 0x00}},
                                             {INT32_MAX, {0x8F, 0xFF, 0xFF, 0xFF, 0x7E}},
                                             {INT32_MIN, {0x8F, 0xFF, 0xFF, 0xFF, 0x7F}}};
  for (const auto& [nValue, stored] : cases) {
    ExpectStoredAs(VInt32(nValue), stored);
    BitWriter out;
    EXPECT_EQ(WriteVInt32(out, nValue).Data(), stored);
  }
}

TEST(VString, StoresLengthAndBytes) {
  ExpectStoredAs(VString(""), {0});
  ExpectStoredAs(VString("Elm"), {3, 'E', 'l', 'm'});
}

TEST(VString, EndsAtANulButConsumesEveryByte) {
  const Bytes record = {3, 'a', 0, 'b'};
  VString text;
  const BYTE* pEnd = record.data() + record.size();
  // The length byte and three bytes of text make 32 bits, although the value ends after the first
  // letter. The next field would otherwise be read from the wrong place.
  EXPECT_EQ(text.FromBits(record.data(), 0, pEnd), 32u);
  EXPECT_EQ(text.GetValue(), "a");
  EXPECT_EQ(VString::BitsSize(record.data(), 0, pEnd), 32u);
}

TEST(VString, RefusesALengthBeyondTheData) {
  const Bytes records[] = {
      {2, 'a'},
      // Eight times this length wraps to 8.
      {0x82, 0x80, 0x80, 0x80, 0x01, 'a'},
      // Eight megabytes, which fit a count of bits.
      {0x84, 0x80, 0x80, 0x00, 'a'},
  };
  for (const Bytes& record : records) {
    const BYTE* pEnd = record.data() + record.size();
    VString text("earlier");
    EXPECT_EQ(text.FromBits(record.data(), 0, pEnd), 0u) << record.size();
    EXPECT_EQ(text.GetValue(), "") << record.size();
    // The static size has to refuse the same records, since it can be used to skip a string
    // without reading it.
    EXPECT_EQ(VString::BitsSize(record.data(), 0, pEnd), 0u) << record.size();
  }
}

TEST(VarInts, ReadNothingWithoutAnEnd) {
  const Bytes record = {1, 'a'};
  // A null end does not mean unlimited data.
  EXPECT_EQ(VString().FromBits(record.data(), 0, nullptr), 0u);
  EXPECT_EQ(VString::BitsSize(record.data(), 0, nullptr), 0u);
  EXPECT_EQ(VarUInt32().FromBits(record.data(), 0, nullptr), 0u);
  EXPECT_EQ(VInt32().FromBits(record.data(), 0, nullptr), 0u);
}

}  // namespace
}  // namespace test
