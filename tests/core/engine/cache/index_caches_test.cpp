/*
 * Checks the caches that keep feature records and attribute index blocks in memory, using one
 * generated point map of 700 features. The dataset, a plain stream and a watched stream are all
 * built from the same bytes: the cache under test reads through the watched one, whose counter
 * shows what was held, while expected values come by way of the others. Each test initializes its
 * cache with a budget first, then looks at reads, used bytes and content.
 */
#include <gtest/gtest.h>

#include "engine/cache/attr_idx_cache.h"
#include "engine/cache/cache_manager.h"
#include "engine/cache/feature_block_cache.h"
#include "engine/file/feat_set_base.h"
#include "engine/index/spatial_index_two_level.h"
#include "engine/reader/vesk_reader_impl.h"
#include "support/common/watched_stream.h"
#include "support/engine/point_map.h"

namespace test {
namespace {

constexpr uint16_t kSetId = 1;
constexpr uint32_t kCodeAttr = 1;
// Indexes jump from one feature block to the next: the blocks hold 300, 300 and 100 features,
// starting at 0, 512 and 1024, with unused indexes between them.
constexpr uint32_t kSecondBlock = 512;  // The index of its first feature.
constexpr uint32_t kPadding = 8;

class IndexCaches : public testing::Test {
 protected:
  void SetUp() override {
    RegisterShapeEncodings(m_data);
    ASSERT_EQ(m_data.Open(m_map.File()), VESK_OK);
  }

  VeskReaderImpl& Reader() { return m_data.Reader().Impl(); }
  const SpatialIndexTwoLevel& Index() {
    // The cast holds because m_map is built with a two-level index.
    return static_cast<const SpatialIndexTwoLevel&>(
        *Reader().UseSet(kSetId).m_pSet->GetSpatialIndex());
  }
  FilePosition AddressOf(uint32_t nIndex) { return Index().GetFeatAddress(&m_file, nIndex); }
  uint32_t UsedBytes() const { return m_manager.GetCacheImpl()->GetUsedBytes(); }

  // Checks the record, and gives the number of reads that it took.
  int ReadsForRecord(uint32_t nIndex) {
    // Only m_stream is counted. The expected address and bytes are fetched through m_file, so the
    // check does not add to the result.
    m_stream.m_nReads = 0;
    EncodedFeature feature;
    EXPECT_TRUE(m_manager.GetEncodedFeature(&m_stream, {kSetId, nIndex}, feature)) << nIndex;
    uint32_t nSize = 0;
    EXPECT_EQ(feature.m_nAddress, Index().GetFeatAddress(&m_file, nIndex, nSize));
    const BYTE* pStored = m_file.ReadBuf(feature.m_nAddress, nSize);
    EXPECT_EQ(Bytes(feature.m_pData, feature.m_pData + feature.m_nSize),
              Bytes(pStored, pStored + nSize));
    return m_stream.m_nReads;
  }

  // Must stay ahead of the streams, whose initializers take their bytes from it.
  const PointMap m_map{
      {"PF", kGeometryPoint, {0, 0, 1000000, 1000000}, SpatialIndex::kTwoLevel, {23, 300}},
      {4, 24},
      700};
  TestDataset m_data;
  MemoryInputStream m_file{m_map.File()};
  WatchedStream m_stream{m_map.File()};
  CacheManager m_manager;
};

TEST_F(IndexCaches, ReadRecordsOneSubBlockAtATime) {
  ASSERT_TRUE(m_manager.Initialize(Reader().GetFileManager(), 1 << 20));
  // The first record of a block costs two reads, one for the block's index and one for the
  // sub-block of records around it.
  EXPECT_EQ(ReadsForRecord(200), 2);
  // Record 200 lies in the sub-block of 128 to 255, so the charge is the index block, the stored
  // bytes of those 128 records and the padding.
  EXPECT_EQ(UsedBytes(), Index().GetBlockSize(0) + AddressOf(256) - AddressOf(128) + kPadding);
  EXPECT_EQ(ReadsForRecord(130), 0);
  // Record 299 is in the sub-block that starts at 256; the block's index is already held, so one
  // read is enough.
  EXPECT_EQ(ReadsForRecord(299), 1);
  EXPECT_EQ(ReadsForRecord(256), 0);
  EXPECT_EQ(ReadsForRecord(2 * kSecondBlock + 99), 2);

  EncodedFeature feature;
  // One past the last feature of the first block, one past that of the third, a block that does
  // not exist, a set that is not in the map, and a default id.
  for (const FeatureId id : {FeatureId(kSetId, 300), FeatureId(kSetId, 2 * kSecondBlock + 100),
                             FeatureId(kSetId, 3 * kSecondBlock), FeatureId(0, 0), FeatureId()}) {
    EXPECT_FALSE(m_manager.GetEncodedFeature(&m_stream, id, feature)) << id.Index();
  }
}

TEST_F(IndexCaches, EvictTheFeatureBlockUsedLongestAgo) {
  m_manager.Initialize(Reader().GetFileManager(), 1 << 20);
  ReadsForRecord(0);
  ReadsForRecord(kSecondBlock);
  // Touching the first block again makes the second the one used longest ago. A budget one byte
  // short then has to drop the second, and record 2 still needs no read.
  ReadsForRecord(1);
  ASSERT_TRUE(m_manager.SetCacheSize(UsedBytes() - 1));
  EXPECT_EQ(ReadsForRecord(2), 0);

  const std::string strItem = "[<i,f> s:" + std::to_string(UsedBytes()) + "]";
  // With the budget equal to the bytes in use, the printed capacity is that number and Left is 0;
  // one item is both head and tail.
  ASSERT_TRUE(m_manager.SetCacheSize(UsedBytes()));
  testing::internal::CaptureStdout();
  static_cast<const LRUCache*>(m_manager.GetCacheImpl())->PrintList();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "LRU List:H: " + strItem + " T: " + strItem +
                                                        " C:" + std::to_string(UsedBytes()) +
                                                        " Left:0\n" + strItem + "->\n");

  EXPECT_GT(ReadsForRecord(kSecondBlock), 0);
  // A size of zero is accepted and switches the manager off.
  EXPECT_TRUE(m_manager.SetCacheSize(0));
  EXPECT_FALSE(m_manager.IsInitialized());
}

TEST_F(IndexCaches, ServeEveryRecordWithinAnyBudget) {
  // The fixed seed repeats the same requests on every run.
  std::mt19937 random(3);
  for (const uint32_t nBudget : {10, 700, 1200, 2600, 5000}) {
    m_manager.Initialize(Reader().GetFileManager(), nBudget);
    m_manager.SetSubBlockFeatNum(nBudget == 700 ? 0 : 100);
    for (int i = 0; i < 200; ++i) {
      // Each request compares the record's bytes as well, so a budget too small to keep anything
      // must still deliver correct data.
      ReadsForRecord(m_map.Features()[random() % 700].m_id.Index());
      ASSERT_LE(UsedBytes(), nBudget);
    }
  }
}

TEST_F(IndexCaches, KeepNothingOfAFailedRecordRead) {
  m_manager.Initialize(Reader().GetFileManager(), 1 << 20);
  ReadsForRecord(0);
  const uint32_t nUsed = UsedBytes();
  m_stream.m_bBroken = true;
  EncodedFeature feature;
  // Record 200 needs a new sub-block in a held block, the next one a whole new block; neither may
  // change the bytes in use.
  EXPECT_FALSE(m_manager.GetEncodedFeature(&m_stream, {kSetId, 200}, feature));
  EXPECT_FALSE(m_manager.GetEncodedFeature(&m_stream, {kSetId, kSecondBlock}, feature));
  EXPECT_EQ(UsedBytes(), nUsed);
  m_stream.m_bBroken = false;
  // One read shows that the block's index survived the failure, and two for the other block that
  // nothing of it was kept.
  EXPECT_EQ(ReadsForRecord(200), 1);
  EXPECT_EQ(ReadsForRecord(kSecondBlock), 2);
}

TEST_F(IndexCaches, KeepFirstLevelBlocksApartAndWithinTheBudget) {
  AttrIdxOneLvCache cache;
  const auto readsFor = [&](uint32_t nZeroLevel) {
    m_stream.m_nReads = 0;
    const auto* pBlock = cache.Get1stLvAttrIndexBlock(&m_stream, kSetId, kCodeAttr, nZeroLevel);
    // First keys run 1, 5, 9 for blocks 0, 1 and 2. A null block gives 0, which matches none of
    // them.
    EXPECT_EQ(pBlock ? pBlock->GetItem(0).m_nKey : 0, 1 + 4 * nZeroLevel);
    return m_stream.m_nReads;
  };
  cache.Initialize(&Reader(), 80);
  // Block 0 is used again before 2 comes in, so 1 is the one evicted from the 80 bytes.
  for (const uint32_t nZeroLevel : {0, 1, 0, 2}) readsFor(nZeroLevel);
  EXPECT_EQ(cache.GetUsedBytes(), 72u);
  EXPECT_EQ(readsFor(0), 0);
  EXPECT_GT(readsFor(1), 0);
  // 257 has the same low byte as set 1, whose block is held at this point, so a key that cut the
  // set id to 8 bits would return the wrong block.
  EXPECT_EQ(cache.Get1stLvAttrIndexBlock(&m_stream, kSetId + 256, kCodeAttr, 0), nullptr);
  EXPECT_EQ(cache.Get1stLvAttrIndexBlock(&m_stream, kSetId, 0, 0), nullptr);
  EXPECT_EQ(cache.Get1stLvAttrIndexBlock(&m_stream, kSetId, kCodeAttr, 3), nullptr);

  // Too small for a block: it is still served, but not kept.
  cache.SetCacheSize(10);
  EXPECT_GT(readsFor(1), 0);
  EXPECT_EQ(cache.GetUsedBytes(), 0u);
  cache.SetCacheSize(0);
  EXPECT_FALSE(cache.IsEnabled());
}

TEST_F(IndexCaches, ChargeASecondLevelBlockWithItsThirdLevelBlocks) {
  AttrIdxTwoLvCache cache;
  const auto third = [&](uint32_t nItem) {
    return cache.Get3rdLvAttrIndexBlock(&m_stream, kSetId, kCodeAttr, 0, 0, nItem);
  };
  cache.Initialize(&Reader(), 1 << 20);
  const uint32_t nThirdSize = third(1)->GetSize();
  // From here on, only what is already held can be served. Asking for the third-level block above
  // also brought in its second-level block.
  m_stream.m_bBroken = true;
  const auto* pItems = cache.Get2ndLvAttrIndexBlock(&m_stream, kSetId, kCodeAttr, 0, 0);
  ASSERT_NE(pItems, nullptr);
  const uint32_t nItems = pItems->GetItemCount();
  const uint32_t nSecondSize = 4 + 12 * nItems;
  EXPECT_NE(third(1), nullptr);
  EXPECT_EQ(third(0), nullptr);
  EXPECT_EQ(cache.Get2ndLvAttrIndexBlock(&m_stream, kSetId, kCodeAttr, 0, 1), nullptr);
  // The failed requests added nothing to the charge.
  EXPECT_EQ(cache.GetUsedBytes(), nSecondSize + nThirdSize);

  m_stream.m_bBroken = false;
  EXPECT_EQ(third(nItems), nullptr);
  // Room for the second-level block and a little more, for that block alone, and for neither; the
  // results must equal the uncached reader's in each case.
  for (const uint32_t nBudget : {nSecondSize + 50, nSecondSize, 1u}) {
    cache.SetCacheSize(nBudget);
    for (uint32_t i = 0; i < nItems; ++i) {
      EXPECT_EQ(third(i)->GetFeatIndex(0),
                Reader().Get3rdLvAttrIndexBlock(kSetId, kCodeAttr, 0, 0, i)->GetFeatIndex(0));
      EXPECT_LE(cache.GetUsedBytes(), nBudget);
    }
  }
}

}  // namespace
}  // namespace test
