/*
 * Checks the blocks of packed spatial keys and record addresses, and the one-level and two-level
 * indexes that look features up in them. Item lists carry one extra item at the end, whose address
 * closes the last record. FileWith() puts an index behind as many zero bytes as the records would
 * take, and OpenIndex() finds its header again at that end address, so both need the same list.
 * The choice of a block's length is compared with a plain recomputation in PlannedLength() and
 * LongestFitting().
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "common/bits/little_endian.h"
#include "common/stream/file_input_stream.h"
#include "engine/index/spatial_index_one_level.h"
#include "engine/index/spatial_index_two_level.h"
#include "support/common/bit_writer.h"
#include "support/common/memory_input_stream.h"
#include "support/common/temp_dir.h"
#include "support/engine/spatial_index_writer.h"

namespace test {
namespace {

using Items = std::vector<SpatialKeyDwordItem>;

// Keys 100, 103, 125 and addresses 1000, 1012, 1019 against lines of slope 10: the key residuals
// are 0, 7, -5 and the address residuals 0, -2, 1. Less their biases: 0101 10, 1100 00, 0000 11.
const Items kSampleItems = {{100, 1000}, {103, 1012}, {125, 1019}, {130, 1030}};
Bytes SampleBlock() {
  BitWriter block;
  // The header takes 36 bytes: the first item, the item after the last, the count at 16, the key
  // width at 20, the address width at 24 and the two biases. Three items of 4 + 2 bits are 18 bits
  // and take 3 bytes, so the block has 39.
  block.U32(100).U32(1000).U32(130).U32(1030).U32(3).U32(4).U32(2).I32(-5).I32(-2);
  return block.Append(Bytes{0b01011011, 0b00000000, 0b11000000}).Data();
}

Items RandomItems(uint32_t nCount, uint32_t nLargestKeyStep) {
  std::mt19937 random(nCount);
  // Addresses start at 1 because an address of 0 is the answer for a feature without a record.
  Items vItems = {{5, 1}};
  // Gives nCount + 1 items, the last of them being the end item. Keys may repeat, as a step can be
  // 0, but addresses strictly ascend.
  while (vItems.size() <= nCount) {
    const uint32_t nKeyStep = random() % 3 == 0 ? 0 : random() % nLargestKeyStep;
    const uint32_t nSize = 1 + random() % 40;
    vItems.push_back({vItems.back().m_nKey + nKeyStep, vItems.back().m_nAddress + nSize});
  }
  return vItems;
}

// A file of records, followed by the index of all of `vItems` but the last.
Bytes FileWith(uint32_t nType, const SpatialBlockLayout& layout, Items vItems) {
  const FilePosition nEnd = vItems.back().m_nAddress;
  // The end item leaves the list once its address is taken; it goes to the writer as nEnd. The
  // list is a copy, so the caller still has the item for OpenIndex().
  vItems.pop_back();
  const Bytes index =
      WriteSpatialIndex({nType, 0, 0, 9000, 9000, 0, 8}, layout, vItems, nEnd, nEnd);
  Bytes file(nEnd);
  file.insert(file.end(), index.begin(), index.end());
  return file;
}

std::unique_ptr<SpatialIndex> OpenIndex(InputStream& in, const Items& vItems) {
  SpatialIndexHeader header;
  in.ReadExact(&header, sizeof header, vItems.back().m_nAddress);
  return SpatialIndexCreator::CreateInstance(&in, header);
}

TEST(SecondLevelBlock, DecodesAndSearchesStoredResiduals) {
  SecondLevelBlock block;
  ASSERT_TRUE(block.SetInBuffer(SampleBlock()));
  const Items vItems = block.Decode();
  ASSERT_EQ(vItems.size(), 3u);
  for (size_t i = 0; i < vItems.size(); ++i) {
    EXPECT_EQ(vItems[i].m_nKey, kSampleItems[i].m_nKey);
    EXPECT_EQ(vItems[i].m_nAddress, kSampleItems[i].m_nAddress);
  }
  SpatialKeyDwordItem item{1, 1};
  // Index 3 is one past the last item: the call fails and also clears the item, which held an
  // address of 1.
  EXPECT_FALSE(block.UnPackItem(3, item));
  EXPECT_EQ(item.m_nAddress, 0u);

  // The bounds searches take a half-open range, with 3 as its end. FindKey() takes the last index
  // itself, so 2 reaches key 125 and 1 does not; a last index of 3 is refused although key 100 is
  // in the block.
  EXPECT_EQ(block.LowerBound(0, 3, 103), 1u);
  EXPECT_EQ(block.UpperBound(0, 3, 103), 2u);
  EXPECT_EQ(block.FindKey(0, 2, 125), 2);
  EXPECT_EQ(block.FindKey(0, 1, 125), -1);
  EXPECT_EQ(block.FindKey(0, 2, 104), -1);
  EXPECT_EQ(block.FindKey(0, 3, 100), -1);
}

TEST(SecondLevelBlock, EncodesTheStoredForm) {
  SecondLevelBlock block;
  // Three items are asked for and two are offered. In the next call the array must hold a fourth,
  // since the item after the last goes into the header as 130 and 1030.
  EXPECT_FALSE(block.Fill(kSampleItems.data(), 2, 3));
  ASSERT_TRUE(block.Fill(kSampleItems.data(), 3, 3));
  // Filled with ones, so that the six spare bits of the last byte have to be written as zeros to
  // match.
  Bytes bytes(39, 0xFF);
  EXPECT_FALSE(block.Encode(bytes.data(), 38));
  ASSERT_TRUE(block.Encode(bytes.data(), 39));
  EXPECT_EQ(bytes, SampleBlock());
}

TEST(SecondLevelBlock, RefusesImpossibleHeaders) {
  // Five items need 30 bits, more than the three bytes there. Two rows fit in 32-bit arithmetic if
  // it is allowed to wrap: 0x80000000 items of 6 bits come to 0, and a width of 0xFFFFFFFD plus 4
  // comes to 1. Widths outside 1 to 32 are refused as well.
  const struct {
    size_t nField;
    uint32_t nValue;
  } cases[] = {{16, 0}, {16, 5}, {16, 0x80000000}, {20, 0}, {20, 33}, {24, 0}, {24, 0xFFFFFFFD}};
  for (const auto& c : cases) {
    Bytes bytes = SampleBlock();
    StoreLittleEndian(&bytes[c.nField], c.nValue);
    SecondLevelBlock block;
    EXPECT_FALSE(block.SetInBuffer(bytes)) << c.nField << ' ' << c.nValue;
    EXPECT_EQ(block.GetItemCount(), 0u);
  }
}

TEST(SecondLevelBlock, ChoosesLengthsWithinItsLimits) {
  const Items vItems = RandomItems(3000, 100000);
  for (uint32_t nFirst = 0; nFirst < 3000;) {
    // With 27 bits for the block, 5 are left for the item, hence at most 32 items in a block.
    SecondLevelBlock block(27, 140, 2);
    ASSERT_TRUE(block.Fill(&vItems[nFirst], 3000 - nFirst));
    EXPECT_LE(block.GetHeader().BlockSize(), 140u);
    EXPECT_LE(block.GetItemCount(), 32u);
    EXPECT_GE(block.GetItemCount(), std::min(8u, 3000 - nFirst));
    for (const SpatialKeyDwordItem& item : block.UnpackItems()) {
      ASSERT_EQ(item.m_nKey, vItems[nFirst].m_nKey);
      // Moves nFirst on, so the next block starts where this one ended.
      ASSERT_EQ(item.m_nAddress, vItems[nFirst++].m_nAddress);
    }
  }
  // 50 bytes less the header of 36 leave 112 bits, under 6 for each of the 20 items required,
  // which is too few for steps this large.
  EXPECT_FALSE(SecondLevelBlock(24, 50, 20).Fill(vItems.data(), 3000));
}

// The length that a block of `nCount` items, at most `nLongest`, is given, estimated step by step
// as a writer would by hand: 0 when no length fits.
uint32_t PlannedLength(const SpatialKeyDwordItem* pItems, uint32_t nCount, uint64_t nLongest,
                       uint32_t nMaxBlockSize, uint32_t nMinItems) {
  const auto bitLength = [](uint32_t nValue) {
    // Starts at 1, so a value of 0 still takes one bit.
    int nDigits = 1;
    while (nValue >>= 1) ++nDigits;
    return nDigits;
  };
  const auto widthOf = [&](uint32_t i, auto valueOf) {
    // The estimate draws its line through item i - 1, whereas a real block uses the item after its
    // last. The two can therefore differ in width, and a planned length may turn out not to fit.
    const uint32_t nSlope = (valueOf(pItems[i - 1]) - valueOf(pItems[0])) / i;
    int32_t nMin = INT32_MAX, nMax = INT32_MIN;
    // Leaves out item i - 1. As i is at least 2, the loop runs at least once and sets both limits.
    for (uint32_t j = 0; j + 1 < i; ++j) {
      const auto nResidual =
          static_cast<int32_t>(valueOf(pItems[0]) + j * nSlope - valueOf(pItems[j]));
      nMin = std::min(nMin, nResidual);
      nMax = std::max(nMax, nResidual);
    }
    // Subtracting as unsigned avoids signed overflow when the residuals lie far apart.
    return bitLength(static_cast<uint32_t>(nMax) - static_cast<uint32_t>(nMin));
  };
  const auto key = [](const SpatialKeyDwordItem& item) { return item.m_nKey; };
  const auto address = [](const SpatialKeyDwordItem& item) { return item.m_nAddress; };
  double dBestCost = 256.0;
  uint32_t nBest = 1;
  for (uint32_t i = 2; i <= nCount && i <= nLongest; ++i) {
    const double dBits = double(i) * (widthOf(i, key) + widthOf(i, address));
    // Stops at the size limit itself, although a finished block may be exactly that large. The
    // minimum number of items counts here alone: a list that simply runs out may give a shorter
    // block.
    if (36 + std::ceil(dBits / 8) >= nMaxBlockSize) {
      if (nBest < nMinItems) return 0;
      break;
    }
    // Bits per item, with a fixed 352 shared among them. For the sample items, two take 4 bits and
    // cost 356 / 2 = 178; three take 3 + 3 bits each and cost 370 / 3, about 123, so three win. On
    // a tie the shorter length stays.
    const double dCost = (dBits + 352) / i;
    if (dCost < dBestCost) {
      dBestCost = dCost;
      nBest = i;
    }
  }
  return nBest;
}

// The longest length of a block over the items that fits, of at least `nShortest`; 0 for none.
uint32_t LongestFitting(const Items& vItems, uint32_t nCount, uint64_t nLongest,
                        uint32_t nMaxBlockSize, uint32_t nShortest) {
  uint32_t nFitting = 0;
  // Goes on after a length that does not fit, because one more item moves the line and can make
  // the residuals narrower again.
  for (uint32_t n = std::max(nShortest, 1u); n <= nCount && n <= nLongest; ++n) {
    SecondLevelBlock block;
    if (block.Fill(vItems.data(), nCount, n) && block.GetHeader().BlockSize() <= nMaxBlockSize) {
      nFitting = n;
    }
  }
  return nFitting;
}

// The length that the estimate favours where its block fits, and otherwise the longest that fits.
TEST(SecondLevelBlock, ChoosesTheLengthThatItsEstimateFavoursOrElseTheLongestThatFits) {
  std::mt19937 random(7);
  const auto draw = [&](uint32_t nBelow) { return static_cast<uint32_t>(random() % nBelow); };
  int nCompared = 0, nLongestTaken = 0;
  for (int nCase = 0; nCase < 600; ++nCase) {
    const bool bLong = nCase % 2 == 1;
    const uint32_t nCount = bLong ? 50 + draw(500) : 1 + draw(120);
    const uint32_t nSelectorBits = bLong ? 20 : 25 + draw(4);
    const uint32_t nMaxBlockSize = bLong ? 100 + draw(600) : 48 + draw(300);
    const uint32_t nMinItems = 1 + draw(4);
    const uint32_t nKeyStep = 1 + draw(5000);
    const uint32_t nLargestRecord = 1 + draw(200);
    Items vItems = {{draw(1000), draw(1000)}};
    // Adds the end item as well, which Fill() reads when a block takes all nCount items.
    while (vItems.size() <= nCount) {
      const uint32_t nStep = draw(4) == 0 ? 0 : draw(nKeyStep);
      vItems.push_back(
          {vItems.back().m_nKey + nStep, vItems.back().m_nAddress + 1 + draw(nLargestRecord)});
    }
    const uint64_t nLongest = uint64_t{1} << (32 - nSelectorBits);
    const uint32_t nPlanned =
        PlannedLength(vItems.data(), nCount, nLongest, nMaxBlockSize, nMinItems);
    SecondLevelBlock planned;
    const bool bPlanFits = nPlanned > 0 && planned.Fill(vItems.data(), nCount, nPlanned) &&
                           planned.GetHeader().BlockSize() <= nMaxBlockSize;
    // A plan of 0 means that Fill() has to fail. The lower bound for the longest length is the
    // minimum number of items, reduced to what the list and the item bits allow.
    const uint32_t nExpected =
        nPlanned == 0 ? 0
        : bPlanFits   ? nPlanned
                      : LongestFitting(vItems, nCount, nLongest, nMaxBlockSize,
                                       static_cast<uint32_t>(std::min<uint64_t>(
                                         nMinItems, std::min<uint64_t>(nCount, nLongest))));
    SecondLevelBlock block(nSelectorBits, nMaxBlockSize, nMinItems);
    ASSERT_EQ(block.Fill(vItems.data(), nCount), nExpected > 0) << nCase;
    if (nExpected == 0) continue;
    EXPECT_EQ(block.GetItemCount(), nExpected) << nCase;
    EXPECT_LE(block.GetHeader().BlockSize(), nMaxBlockSize) << nCase;
    ++nCompared;
    nLongestTaken += !bPlanFits;
  }
  // Guards against an empty test: enough cases must yield a block, and some must go through the
  // search for the longest length.
  EXPECT_GT(nCompared, 400);
  EXPECT_GT(nLongestTaken, 5);
}

void ExpectIndexOf(InputStream& in, const Items& vItems, const SpatialBlockLayout& layout) {
  const auto pIndex = OpenIndex(in, vItems);
  const auto nCount = static_cast<uint32_t>(vItems.size() - 1);
  uint32_t nSize = 0;
  for (uint32_t i = 0; i < nCount; ++i) {
    const uint32_t nIndex = FeatureIndexAt(pIndex->GetType(), layout, i);
    const uint32_t nKey = vItems[i].m_nKey;
    // The stored key of a feature without a key, 0xFFFFFFFE, comes out as kUnkeyedFeatureKey. That
    // differs from kNoSpatialKey, the answer for an index without a feature.
    ASSERT_EQ(pIndex->GetFeatKey(&in, nIndex), nKey == 0xFFFFFFFE ? kUnkeyedFeatureKey : nKey);
    ASSERT_EQ(pIndex->GetFeatAddress(&in, nIndex), vItems[i].m_nAddress);
    ASSERT_EQ(pIndex->GetFeatAddress(&in, nIndex, nSize), vItems[i].m_nAddress);
    // Sizes are not stored: a record ends where the next starts, and the last one at the end item.
    ASSERT_EQ(nSize, vItems[i + 1].m_nAddress - vItems[i].m_nAddress);
  }
  const uint32_t nEnd = FeatureIndexAt(pIndex->GetType(), layout, nCount);
  EXPECT_EQ(pIndex->GetFeatAddress(&in, nEnd, nSize), 0u);
  EXPECT_EQ(pIndex->GetFeatAddress(&in, nEnd + 1), 0u);
  EXPECT_EQ(pIndex->GetFeatKey(&in, nEnd + 1), kNoSpatialKey);
}

TEST(SpatialIndex, FindsEveryFeatureInMemoryAndInAFile) {
  // The layouts include full blocks of 256 items with 8 item bits, blocks that leave item numbers
  // unused, one block for everything with no block bits, and one item per block with no item bits.
  const struct {
    uint32_t nType;
    SpatialBlockLayout layout;
    uint32_t nCount;
  } cases[] = {{1, {}, 0},         {1, {}, 500},       {2, {}, 0},      {2, {24, 256}, 1000},
               {2, {24, 37}, 500}, {2, {0, 600}, 500}, {2, {32, 1}, 50}};
  const TempDir folder;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.nType << ' ' << c.layout.m_nItemsPerBlock);
    Items vItems = RandomItems(c.nCount, 5000);
    // The last real feature is the one to lose its key, since the marker is so large that it sorts
    // behind the others.
    if (c.nCount != 0) vItems[c.nCount - 1].m_nKey = SpatialKeyDwordItem::kKeyless;
    const Bytes file = FileWith(c.nType, c.layout, vItems);
    MemoryInputStream memory(file);
    ExpectIndexOf(memory, vItems, c.layout);
    FileInputStream stream;
    ASSERT_EQ(stream.Open(folder.Write("index", file)), VESK_OK);
    ExpectIndexOf(stream, vItems, c.layout);
  }
}

TEST(SpatialIndex, CopiesBlocksOutAndSplitsFeatureIndexes) {
  MemoryInputStream in(FileWith(2, {24, 3}, kSampleItems));
  const auto pIndex = OpenIndex(in, kSampleItems);
  const auto& index = static_cast<const SpatialIndexTwoLevel&>(*pIndex);
  Bytes buffer(index.GetMaxBlockSize());
  EXPECT_EQ(index.FillBlockBuf(&in, 0, buffer.data()), 39);
  EXPECT_EQ(index.FillBlockBuf(&in, 1, buffer.data()), 0);
  EXPECT_EQ(index.FillBlockBuf(&in, 0, nullptr), -1);
  // The upper 24 bits give the block and the lower 8 the item.
  EXPECT_EQ(index.BlockOf(0x305), 3u);
  EXPECT_EQ(index.ItemOf(0x305), 5u);
}

TEST(SpatialIndex, TakesAnUncountedLastItemWithoutRecordForTheEnd) {
  Items vItems = kSampleItems;
  // After FileWith() drops the duplicate, the block has a fourth item at 1030, the very address
  // where the records end.
  vItems.push_back(vItems.back());
  Bytes file = FileWith(2, {24, 8}, vItems);
  // Sets the stored count to 3, so the fourth item is present but not counted, and the end index
  // has to be 3.
  StoreLittleEndian<uint32_t>(&file[1030 + sizeof(SpatialIndexHeader) + 5], 3);
  MemoryInputStream in(file);
  EXPECT_EQ(static_cast<const SpatialIndexTwoLevel&>(*OpenIndex(in, vItems)).GetEndIndex(), 3u);
}

TEST(SpatialIndex, KnowsItsTypesAndTheTiledKeySpace) {
  MemoryInputStream in({});
  EXPECT_EQ(SpatialIndexCreator::CreateInstance(&in, {0}), nullptr);
  EXPECT_EQ(SpatialIndexCreator::CreateInstance(&in, {3}), nullptr);
  SpatialIndexHeader header;
  EXPECT_FALSE(header.IsTiled());
  // The margin factor need not be exactly -1 to mark the tiled key space; a small rounding error
  // is accepted.
  header.m_fMarginFactor = -1.000005f;
  EXPECT_TRUE(header.IsTiled());
}

TEST(SpatialIndex, YieldsNoRecordOnceItsDataIsCutOff) {
  const Items vItems = RandomItems(20, 50);
  for (const uint32_t nType : {1, 2}) {
    const Bytes file = FileWith(nType, {29, 6}, vItems);
    // Starts behind the header, so OpenIndex() can still read it, and stops one byte short of the
    // whole file. Even a cut in the last block hides feature 0, which is in the first.
    for (size_t n = vItems.back().m_nAddress + sizeof(SpatialIndexHeader); n < file.size(); ++n) {
      MemoryInputStream in(Bytes(file.begin(), file.begin() + n));
      const auto pIndex = OpenIndex(in, vItems);
      EXPECT_EQ(pIndex->GetFeatAddress(&in, 0), 0u) << n;
      EXPECT_EQ(pIndex->GetFeatKey(&in, 0), kNoSpatialKey) << n;
    }
  }
}

}  // namespace
}  // namespace test
