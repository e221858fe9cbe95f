/*
 * Checks how a reader finds features through one-level and block indexes, hands out raw record
 * bytes, clamps key boxes and reads from a stream held in memory. The fixture builds the same
 * seventeen keyed features in two sets and opens them under three cache setups, so that no result
 * may depend on caching. What the reader returns is compared with kKeys and with the writer's own
 * sets. The last two tests use maps of their own.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "common/stream/io_handle.h"
#include "engine/reader/vesk_reader_impl.h"
#include "support/common/memory_input_stream.h"
#include "support/engine/number_encoding.h"
#include "support/engine/point_map.h"
#include "support/engine/shape_sets.h"

namespace test {
namespace {

// The seven 5s stand at places 2 to 8, so in blocks of three their run begins in the last slot of
// block 0 and fills blocks 1 and 2. A place in this array is also the feature's number in both
// sets, so a change here moves the ids and bytes that the tests expect.
constexpr SpatialKey kKeys[] = {3,
                                3,
                                5,
                                5,
                                5,
                                5,
                                5,
                                5,
                                5,
                                8,
                                9,
                                9,
                                9,
                                kUnkeyedFeatureKey,
                                kUnkeyedFeatureKey,
                                kUnkeyedFeatureKey,
                                kUnkeyedFeatureKey};

// Set 0 has a one-level index and set 1 one with blocks of three, through which the keys run on.
class ReaderIndexes : public testing::TestWithParam<CacheSizes> {
 protected:
  void SetUp() override {
    for (const uint32_t nType : {SpatialIndex::kOneLevel, SpatialIndex::kTwoLevel}) {
      SetWriter& set = m_map.AddSet({"Road", kGeometryPoint, {0, 0, 4096, 4096}, nType, {24, 3}});
      const int nAttribute = set.AddAttribute(NumberAttribute("A"));
      for (const SpatialKey nKey : kKeys) {
        const uint32_t nFeature = set.AddFeatureWithKey(nKey);
        // The value is the feature's own number in one byte, which lets the byte tests tell the
        // records apart.
        set.Put(nFeature, nAttribute, BitWriter().U8(nFeature));
      }
    }
    ASSERT_EQ(m_data.Open(m_map), VESK_OK);
  }

  VeskReaderImpl& Reader() { return m_data.Reader().Impl(); }

  MapWriter m_map;
  NumberDataset m_data{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Caches, ReaderIndexes,
                         testing::Values(kNoCaches, kTinyCaches, kLargeCaches));

TEST_P(ReaderIndexes, KnowTheKeysAndCellsOfFeatures) {
  for (const SetWriter& set : m_map.Sets()) {
    for (uint32_t i = 0; i < set.FeatureCount(); ++i) {
      EXPECT_EQ(Reader().GetFeatKey(set.Id(i)), kKeys[i]);
      EXPECT_EQ(Reader().CheckFeatId(set.Id(i)), VESK_OK);
      for (const int nLimit : {INT32_MAX, 2}) {
        // Both tuples start out zeroed, so for an unkeyed feature, where QuadCell returns false,
        // the comparison still checks that reader and generator leave the same outputs behind.
        std::tuple<BinPoint, BinPoint, unsigned> found, expected;
        auto& [lower, upper, nLevel] = found;
        EXPECT_EQ(Reader().QuadCell(set.Id(i), lower, upper, nLevel, true, nLimit),
                  kKeys[i] != kUnkeyedFeatureKey);
        set.Keys().QueryQuadcell(kKeys[i], std::get<0>(expected), std::get<1>(expected),
                                 std::get<2>(expected), true, nLimit);
        EXPECT_EQ(found, expected);
      }
    }
  }
  // Set 1 numbers a feature as its block times 256 plus its slot. Index 3 would be a fourth slot
  // in block 0, and 0x502 a third slot in block 5, which holds just features 15 and 16.
  for (const FeatureId id : Ids{{0, 17}, {1, 3}, {1, 0x502}, {1, 0x7FFFFFFF}, {2, 0}, {}}) {
    EXPECT_EQ(Reader().CheckFeatId(id), VESK_INVALID_FEATURE_ID) << id.Index();
  }
}

TEST_P(ReaderIndexes, NameAFeatureByItsPlaceAmongEqualKeys) {
  for (uint32_t i = 0; i < std::size(kKeys); ++i) {
    // Feature 8 lies in block 2, slot 2, and so has the index 2 * 256 + 2 = 514.
    const FeatureId id(1, i / 3 * 256 + i % 3);
    FeatureIdEx idEx;
    Reader().ToFeatureIdEx(id, idEx);
    EXPECT_EQ(idEx.m_nKey, static_cast<uint32_t>(kKeys[i]));
    // The ordinal is the number of earlier features with the same key, across blocks: feature 8
    // follows six other 5s and gets 6.
    EXPECT_EQ(idEx.m_nOrdinal, std::count(kKeys, kKeys + i, kKeys[i]));
    FeatureId found;
    Reader().FromFeatureIdEx(idEx, found);
    EXPECT_EQ(found, id) << i;
  }

  // The 5s have the ordinals 0 to 6 and the four unkeyed features 0 to 3, so 7 and 4 are one too
  // many. Key 3 does occur in set 0, but a set with a one-level index has no such names, as the
  // last check shows for the other direction.
  const FeatureIdEx aUnknown[] = {{0, 2, 1},          {0, 4, 1}, {7, 5, 1},
                                  {4, 0xFFFFFFFE, 1}, {0, 3, 0}, {}};
  for (const FeatureIdEx& idEx : aUnknown) {
    FeatureId found;
    Reader().FromFeatureIdEx(idEx, found);
    EXPECT_FALSE(found.IsValid()) << &idEx - aUnknown;
  }
  FeatureIdEx idEx;
  Reader().ToFeatureIdEx({0, 1}, idEx);
  EXPECT_EQ(idEx.m_nSetId, FeatureId::kInvalidSetId);
}

TEST_P(ReaderIndexes, HandOutTheBytesOfRecords) {
  BinaryBlock block;
  const auto bytes = [&] { return Bytes(block.m_pData, block.m_pData + block.m_nSize); };
  for (const SetWriter& set : m_map.Sets()) {
    ASSERT_EQ(Reader().GetBinaryByFID(set.Id(16), block), VESK_OK);
    EXPECT_EQ(bytes(), Bytes({0, 16}));
    ASSERT_EQ(Reader().GetBinaryByFID(set.Id(2), set.Id(2), block), VESK_OK);
    EXPECT_EQ(bytes(), Bytes({0, 2}));
    // Both ends belong to the range. In set 1 it crosses from block 0 into block 1, and the
    // records must still come out as one unbroken run.
    ASSERT_EQ(Reader().GetBinaryByFID(set.Id(2), set.Id(4), block), VESK_OK);
    EXPECT_EQ(bytes(), Bytes({0, 2, 0, 3, 0, 4}));
    // A record takes two bytes here, so offset 3 from feature 2 is the value byte of feature 3.
    EXPECT_EQ(Reader().GetRawData(set.SetId(), block.m_nAddress + 3, 1)[0], 3);
    EXPECT_EQ(Reader().GetBinaryByFID(set.Id(4), set.Id(2), block), VESK_BAD_ARGUMENT);
  }
  EXPECT_EQ(Reader().GetBinaryByFID({0, 0}, {1, 0}, block), VESK_BAD_ARGUMENT);
  EXPECT_EQ(Reader().GetBinaryByFID({0, 17}, block), VESK_BAD_ARGUMENT);
  EXPECT_EQ(Reader().GetRawData(2, 0, 1), nullptr);
}

TEST(Reader, ClampsTheKeyBoxToTheGlobe) {
  MapWriter map;
  map.AddSet({"Road", kGeometryPoint, {-181000000, -91000000, 181000000, 91000000}});
  TestDataset data;
  ASSERT_EQ(data.Open(map), VESK_OK);
  BinPoint lower, upper;
  data.Reader().Impl().GetSpatialKeyGeneratorBox(0, lower, upper);
  // The map has no set 1. The box is examined after this call, so asking for a missing set must
  // not spoil it.
  data.Reader().Impl().GetSpatialKeyGeneratorBox(1, lower, upper);
  EXPECT_EQ(lower, BinPoint(-180000000, -90000000));
  EXPECT_EQ(upper, BinPoint(180000000, 90000000));
}

TEST(Reader, ReadsAPersistentStreamInPlaceWithTheSameResults) {
  for (const uint32_t nType : {SpatialIndex::kOneLevel, SpatialIndex::kTwoLevel}) {
    const PointMap map({"CC", kGeometryPoint, {0, 0, 1000000, 1000000}, nType, {27, 20}}, {4, 30},
                       300);
    TestDataset data;
    RegisterShapeEncodings(data);
    ASSERT_EQ(data.Open(map.File()), VESK_OK);
    const auto search = [&](const VeskReader& reader) {
      ResultSet inBox, filed, nearest;
      const BinRectangle box(200000, 100000, 800000, 700000);
      reader.Query(inBox, "CC", box, nullptr, nullptr, "");
      reader.Query(filed, "CC", box, "Code", "1,3", "");
      reader.Query(nearest, "CC", box.m_ptMin, 0, false, 50000, 5, "Code", "2", "");
      return std::vector{RemainingHits(inBox), RemainingHits(filed), RemainingHits(nearest)};
    };
    const std::vector<Ids> vFromFile = search(data.Reader());
    // Without this, two searches that both found nothing would count as agreeing.
    for (const Ids& vHits : vFromFile) ASSERT_GT(vHits.size(), 5u);

    std::filesystem::remove(data.Folder().Path("map0.dat"));
    const auto pStream = std::make_shared<MemoryInputStream>(map.File());
    auto pStreams = std::make_unique<IoHandle>();
    pStreams->AppendStream(pStream);
    VeskReader& reader = *data.Dataset().GetVeskReader();
    reader.Impl().SetIoHandle(std::move(pStreams));
    EXPECT_EQ(search(reader), vFromFile);

    const EncodedFeature feature = reader.Impl().GetEncodedFeature(map.Features()[99].m_id);
    // Equal addresses, not just equal bytes, prove that the record was not copied out of the
    // stream.
    EXPECT_EQ(feature.m_pData, pStream->ReadBuf(feature.m_nAddress, 1));
    // Two bytes are asked for where one is left; the one past the end must read as zero.
    const BYTE* pEnd = reader.GetRawData(0, pStream->GetFileSize() - 1, 2);
    EXPECT_EQ(Bytes(pEnd, pEnd + 2), Bytes({map.File().back(), 0}));
  }
}

}  // namespace
}  // namespace test
