/*
 * Checks the stored form of attribute indexes, from the compressed lists of feature indexes up to
 * the levels that lead from a key to such a list. SampleBlock() is one list, and SampleFile() puts
 * the upper levels before it, with or without a zero level. FeatIndexCompress writes lists and
 * AttrIndex3rdLvBlock reads them; AttributeIndex descends from the zero level to the third. The
 * layout tests run for both settings of the zero level.
 */
#include "engine/index/attribute_index.h"

#include <gtest/gtest.h>

#include <random>

#include "common/base/feature_id.h"
#include "support/common/bit_writer.h"
#include "support/common/memory_input_stream.h"

namespace test {
namespace {

using Indexes = std::vector<uint32_t>;

// 10, 23, 28, 40 against the line 10, 20, 30, 40: residuals -3 and 2, stored as 000 and 101.
const Indexes kSample = {10, 23, 28, 40};
Bytes SampleBlock() {
  // First and last index, least residual, width and a 24-bit count make 16 bytes. The residuals
  // follow from the high bit down: 000, 101 and two spare zeros are 0x14. Reading subtracts them
  // from the line again: 20 - (0 - 3) is 23 and 30 - (5 - 3) is 28.
  return BitWriter().U32(10).U32(40).I32(-3).U8(3).Bits(4, 24).U8(0x14).Data();
}

// Keys 5 and 9 share one second-level block. The index starts at 4.
Bytes SampleFile(bool bZeroLevel) {
  BitWriter file;
  file.U32(0);
  if (bZeroLevel) {
    file.U32(1).U64(0).U32(5).U32(9).U32(28).U32(2);
  } else {
    file.U32(2).U64(0);
  }
  // Addresses count from the start of the file, not of the index. The zero-level entry at 16
  // points to 28, where a count and two keys take 20 bytes and end at 48. Without that entry the
  // keys run from 16 to 32.
  const uint32_t nSecondLevel = bZeroLevel ? 48 : 32;
  file.U32(5).U32(nSecondLevel).U32(9).U32(nSecondLevel);
  return file.U32(1).U32(700).U32(800).U32(nSecondLevel + 16).Append(SampleBlock()).Data();
}

Indexes Elements(const AttrIndex3rdLvBlock& block) {
  Indexes vIndexes;
  for (uint32_t i = 0; i < block.GetElemNumber(); ++i) vIndexes.push_back(block.GetFeatIndex(i));
  return vIndexes;
}

std::vector<Bytes> Compress(const Indexes& vIndexes, uint32_t nMaxBlockSize) {
  std::vector<AttrIndexItem> vItems;
  for (const uint32_t nIndex : vIndexes) vItems.push_back({0, nIndex});
  std::vector<Bytes> vBlocks;
  FeatIndexCompress::Compress(vItems.data(), vItems.size(), nMaxBlockSize, vBlocks);
  return vBlocks;
}

TEST(FeatIndexCompress, ReadsAndWritesTheStoredForm) {
  // One or two indexes are fully given by the first and last in the header, so their width is 0
  // and no residual bytes follow.
  const struct {
    Indexes vIndexes;
    Bytes stored;
  } cases[] = {{{7}, BitWriter().U32(7).U32(7).I32(0).U8(0).Bits(1, 24).Data()},
               {{7, 90}, BitWriter().U32(7).U32(90).I32(0).U8(0).Bits(2, 24).Data()},
               {kSample, SampleBlock()}};
  for (const auto& c : cases) {
    EXPECT_EQ(Compress(c.vIndexes, 100), std::vector<Bytes>{c.stored});
    AttrIndex3rdLvBlock block;
    EXPECT_EQ(block.FromBuffer(c.stored), c.stored.size());
    EXPECT_EQ(Elements(block), c.vIndexes);
    EXPECT_EQ(block.FromBuffer(c.stored.data(), c.stored.size() - 1), 0u);
  }
}

TEST(FeatIndexCompress, KeepsLongListsInBlocksBelowTheMaximum) {
  std::mt19937 random(1);
  Indexes vIndexes = {3};
  while (vIndexes.size() < 4000) {
    // Adding 1 keeps the list strictly ascending. The rare large gaps spoil the straight line and
    // so make for wide residuals.
    vIndexes.push_back(vIndexes.back() + 1 + random() % (random() % 50 == 0 ? 9000000 : 9));
  }
  Indexes vRead;
  for (const Bytes& block : Compress(vIndexes, 60)) {
    EXPECT_LT(block.size(), 60u);
    FeatIndexCompress::UnCompress(LoadLittleEndian<AttrIndex3rdLv>(block.data()),
                                  block.data() + sizeof(AttrIndex3rdLv), vRead);
  }
  EXPECT_EQ(vRead, vIndexes);
}

TEST(AttrIndex3rdLvBlock, RefusesImpossibleHeaders) {
  // In turn: no elements, a width above 32, more residuals than the 8 bytes after the header can
  // hold, and a width of 0, where a huge count takes no bits and so the data length cannot rule it
  // out.
  const struct {
    uint32_t nWidth, nCount;
  } cases[] = {{1, 0}, {33, 3}, {8, 0xFFFFFF}, {0, 0xFFFFFF}};
  for (const auto& c : cases) {
    MemoryInputStream in(
        BitWriter().U8(0).U64(0).I32(0).U8(c.nWidth).Bits(c.nCount, 24).U64(0).Data());
    AttrIndex3rdLvBlock block;
    EXPECT_EQ(block.FromInputStream(&in, 1), 0u) << c.nWidth << ' ' << c.nCount;
    EXPECT_EQ(block.GetFeatIndex(0), FeatureId::kInvalidIndex);
  }
}

class AttributeIndexLayouts : public testing::TestWithParam<bool> {};
INSTANTIATE_TEST_SUITE_P(ZeroLevel, AttributeIndexLayouts, testing::Bool());

TEST_P(AttributeIndexLayouts, LeadFromAKeyToItsPostings) {
  MemoryInputStream in(SampleFile(GetParam()));
  EXPECT_EQ(AttributeIndex::CheckOneLvIndex(&in, 4), !GetParam());
  const AttributeIndex index(&in, 4, 0, nullptr, nullptr);
  EXPECT_EQ(index.HasZeroLevel(), GetParam());

  AttrIndexId id;
  // 4 and 10 lie outside the keys 5 to 9 and fail in both layouts. 7 lies inside that range
  // without being stored, so it is turned down later, by Find().
  EXPECT_FALSE(index.FindZeroLevel(4, id.m_nZeroLevel));
  EXPECT_FALSE(index.FindZeroLevel(10, id.m_nZeroLevel));
  ASSERT_TRUE(index.FindZeroLevel(9, id.m_nZeroLevel));
  AttrIndex1stLvBlock keys;
  ASSERT_TRUE(index.Get1stLvBlock(&in, id.m_nZeroLevel, keys));
  EXPECT_EQ(keys.GetSize(), GetParam() ? 20u : 28u);
  EXPECT_FALSE(keys.Find(7, id.m_nFirstLevel));
  ASSERT_TRUE(keys.Find(9, id.m_nFirstLevel));
  for (; id.m_nElement < kSample.size(); ++id.m_nElement) {
    EXPECT_EQ(index.GetFeatIndex(&in, id), kSample[id.m_nElement]);
  }
  // The loop has left id one past the last element. The others step past the single zero-level
  // entry, the two keys and the single second-level entry.
  for (const AttrIndexId& beyond : {id, {1, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, 1, 0}}) {
    EXPECT_EQ(index.GetFeatIndex(&in, beyond), FeatureId::kInvalidIndex);
  }
}

TEST_P(AttributeIndexLayouts, FindNothingInAFileThatIsCutOff) {
  for (Bytes file = SampleFile(GetParam()); file.size() > 1;) {
    file.pop_back();
    MemoryInputStream in(file);
    // The element asked for, 10, is in the header of the last block, yet losing just the final
    // residual byte is enough to refuse it.
    EXPECT_EQ(AttributeIndex(&in, 4, 0, nullptr, nullptr).GetFeatIndex(&in, {}),
              FeatureId::kInvalidIndex);
  }
}

}  // namespace
}  // namespace test
