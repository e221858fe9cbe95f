/*
 * Checks a code that cuts integers into groups, each with a base and a number of extra bits. A
 * value is stored as the Huffman code of its group, followed by its distance from the base.
 * GroupCoder chooses the groups from counted values, and GroupDecoder reads by pointer, by cursor
 * or as a sequence. These three ways agree on complete data but treat its end differently.
 */
#include "utility/codec/group_coder.h"

#include <gmock/gmock.h>

#include <random>

#include "support/utility/code_writers.h"
#include "utility/codec/group_decoder.h"

namespace test {
namespace {

using ::testing::internal::CaptureStdout;
using ::testing::internal::GetCapturedStdout;

// The base and the extra bits of each group.
using Groups = std::vector<std::pair<int, int>>;

Groups GroupsOf(const GroupCoder& coder) {
  Groups groups;
  for (const auto& [row, code] : coder.GetTree().GetEncodeMap()) {
    groups.emplace_back(row.nBase, row.nExtraBits);
  }
  return groups;
}

TEST(GroupCoder, CutsValuesIntoGroups) {
  const struct {
    const char* szRule;
    std::map<int, uint32_t> counts;
    Groups groups;
  } cases[] = {
      {"neighbours join", {{10, 1}, {11, 1}, {12, 1}, {13, 1}}, {{10, 2}}},
      {"signs differ", {{-3, 1}, {4, 1}}, {{-3, 0}, {4, 0}}},
      {"zero stays alone", {{-3, 1}, {0, 1}, {1, 1}}, {{-3, 0}, {0, 0}, {1, 0}}},
      {"the ratio bounds both signs",
       {{-10, 1}, {-2, 1}, {-1, 1}, {2, 1}, {10, 1}, {11, 1}},
       {{-10, 4}, {-1, 0}, {2, 4}, {11, 0}}},
      {"the greedy quotient rounds above the ratio", {{105, 1}, {525, 1}}, {{105, 0}, {525, 0}}},
      {"the power step's does not", {{105, 1}, {107, 1}, {525, 1}}, {{105, 9}}},
      {"a full group grows to a power of two",
       {{10, 500}, {12, 500}, {13, 1}, {14, 1}},
       {{10, 2}, {14, 0}}},
      {"and on while it stays as dense",
       {{10, 1000}, {11, 1000}, {12, 1000}, {13, 900}, {14, 10}, {17, 10}},
       {{10, 2}, {14, 2}}},
  };
  for (const auto& c : cases) {
    GroupCoder coder;
    for (const auto& [nValue, nCount] : c.counts) coder.AddData(nValue, nCount);
    // The 5 bounds the ratio within a group: 10 may join 2, but 11 may not. A weight of 1000 fills
    // a group: 10 and 12 with 500 each span three values, which grow to the four of two extra
    // bits, and 14 starts a new group.
    ASSERT_TRUE(coder.BuildCode(1000, 5, 0.05f));
    EXPECT_EQ(GroupsOf(coder), c.groups) << c.szRule;
    uint32_t nGroups = 0;
    uint32_t nValues = 0;
    coder.GetEncodableDataCount(nGroups, nValues);
    EXPECT_EQ(nGroups, c.groups.size());
    EXPECT_EQ(nValues, c.counts.size());
  }
}

TEST(GroupCoder, CodesOnlyZeroWithoutInputAndBuildsAnewAfterReset) {
  GroupCoder coder;
  CaptureStdout();
  ASSERT_TRUE(coder.BuildCode(1000, 5, 0.05f));
  EXPECT_EQ(GetCapturedStdout(), "\n[GroupCoder] Build emptry group coder... ");
  Bytes record(9);
  // A lone group needs no code and a group of one value no extra bits, so 0 takes no bits at all.
  EXPECT_EQ(coder.ToBits(0, record.data(), 0), 0u);
  EXPECT_EQ(coder.ToBits(1, record.data(), 0), kUncodableBits);

  coder.AddData(10, 1);
  coder.AddData(13, 1);
  // Reset drops the code but keeps the counts, so the next BuildCode still knows 10 and 13. They
  // share the base 10, and 13 is stored as the distance 3 in two bits. The value 12 lies within
  // that group but was never added, so it is refused.
  coder.Reset();
  EXPECT_EQ(coder.ToBits(0, record.data(), 0), kUncodableBits);
  ASSERT_TRUE(coder.BuildCode(1000, 5, 0.05f));
  EXPECT_EQ(coder.ToBits(13, record.data(), 1), 2u);
  EXPECT_EQ(record[0], 0b110);
  EXPECT_EQ(coder.ToBits(12, record.data(), 0), kUncodableBits);
}

TEST(GroupDecoder, ReadsBackValuesOfTheWholeRange) {
  std::mt19937 random(2);
  std::vector<int> vValues = {INT32_MIN, INT32_MAX, 0};
  while (vValues.size() < 20000) {
    const auto nValue = static_cast<int32_t>(random());
    vValues.push_back(nValue >> random() % 32);
  }
  const GroupWriter writer(vValues);
  BitWriter out;
  out.Bits(5, 3);
  for (const int nValue : vValues) writer.Write(out, nValue);

  const GroupDecoder decoder(writer.Table().data(), writer.Table().size());
  const Bytes record = out.Data();
  BitCursor in(record.data(), record.size(), 3);
  for (const int nValue : vValues) {
    int nByPointer = 0;
    // FromBits leaves the cursor alone, so both readers start at the same bit and must agree on
    // the value and on its end.
    const size_t nEnd = in.Position() + decoder.FromBits(record.data(), in.Position(), nByPointer);
    ASSERT_EQ(nByPointer, nValue);
    ASSERT_EQ(decoder.Read(in), nValue);
    ASSERT_EQ(in.Position(), nEnd);
  }

  std::vector<int> vSequence(vValues.size());
  int nDecoded = 0;
  size_t nBits = 0;
  EXPECT_TRUE(decoder.FromBitsSeq(vSequence.size(), record.data(), 3, vSequence.data(), nDecoded,
                                  nBits, record.data() + record.size()));
  EXPECT_EQ(vSequence, vValues);
  EXPECT_EQ(nBits + 3, out.BitCount());
}

TEST(GroupDecoder, StopsAtTheEndOfTheData) {
  const GroupWriter writer({10, 17});
  const GroupDecoder decoder(writer.Table().data(), writer.Table().size());
  // Both values share the base 10 and three extra bits, so this byte holds the distances 1 and 2
  // and two bits of a third.
  const Bytes record = {0b11'010'001};
  const BYTE* pEnd = record.data() + 1;

  std::vector<int> vValues(3, -1);
  int nDecoded = 0;
  size_t nBits = 0;
  EXPECT_TRUE(decoder.FromBitsSeq(0, record.data(), 0, nullptr, nDecoded, nBits, pEnd));
  EXPECT_TRUE(decoder.FromBitsSeq(3, record.data(), 0, vValues.data(), nDecoded, nBits, pEnd));
  EXPECT_EQ(vValues, (std::vector<int>{11, 12, -1}));
  EXPECT_EQ(nDecoded, 2);
  EXPECT_EQ(nBits, 6u);

  int nValue = 0;
  // By pointer the missing bit counts as 0, so 011 gives 13 and the length reaches past the end.
  // The cursor returns 0 and is marked as failed instead.
  EXPECT_EQ(decoder.FromBits(record.data(), 6, nValue, pEnd), 3u);
  EXPECT_EQ(nValue, 13);
  BitCursor in(record.data(), 1, 6);
  EXPECT_EQ(decoder.Read(in), 0);
  EXPECT_FALSE(in.Ok());
}

TEST(GroupDecoder, RejectsTheCatchAllCodeAndWorksOnlyWhenBound) {
  const GroupLookupTableRow widest = {INT32_MAX, 40};
  const HuffmanWriter<GroupLookupTableRow> rows({widest}, CatchAll::kYes);
  BitWriter out;
  // Only the low 32 of the 40 extra bits affect the value: INT32_MAX + 1 wraps to INT32_MIN.
  rows.WriteCatchAll(rows.Write(out, widest).Bits(0xFF00000001, 40));
  GroupDecoder decoder(rows.Table().data(), rows.Table().size());
  const BYTE* pRecord = out.Data().data();

  int nValue = 0;
  EXPECT_EQ(decoder.FromBits(pRecord, 0, nValue), 41u);
  EXPECT_EQ(nValue, INT32_MIN);
  CaptureStdout();
  EXPECT_EQ(decoder.FromBits(pRecord, 41, nValue), kUncodableBits);
  EXPECT_EQ(GetCapturedStdout(), "\n[GroupDecoder] Can not decode input stream. . . ");

  int values[2] = {};
  int nDecoded = 0;
  size_t nBits = 0;
  EXPECT_FALSE(decoder.FromBitsSeq(2, pRecord, 0, values, nDecoded, nBits));
  // The count still tells how many values came before the catch-all code, but the number of bits
  // is 0 and gives no position to go on from.
  EXPECT_EQ(nDecoded, 1);
  EXPECT_EQ(nBits, 0u);

  decoder.Reset();
  EXPECT_EQ(decoder.FromBits(pRecord, 0, nValue), kUncodableBits);
  EXPECT_FALSE(decoder.FromBitsSeq(2, pRecord, 0, values, nDecoded, nBits));
}

}  // namespace
}  // namespace test
