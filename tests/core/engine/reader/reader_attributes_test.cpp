/*
 * Writes numbers as attributes of features, opens the map without caches and checks what the
 * reader returns, one value at a time, several at once and through a cursor. A stored number may
 * refer to another feature; decoding then reads that feature's number and adds it, which lets the
 * tests build chains, circles and nested reads. Values must be in the map before it is opened,
 * while object caches are added afterwards.
 */
#include <gtest/gtest.h>

#include "engine/cache/attr_value_cache.h"
#include "engine/reader/decode_chain.h"
#include "engine/reader/record_cursor.h"
#include "engine/reader/vesk_reader_impl.h"
#include "support/engine/number_encoding.h"

namespace test {
namespace {

// A set with the attributes "A", "B" and "C", whose keys are 2, 1 and 0. A feature's number is its
// index.
class ReaderAttributes : public testing::Test {
 protected:
  // Put takes a Local and GetFeatureAttribute a Key; mixing them up swaps A and C, while B is 1 in
  // both.
  enum Local { kA, kB, kC };
  enum Key { kKeyC, kKeyB, kKeyA };

  ReaderAttributes() {
    for (const char* szName : {"A", "B", "C"}) m_set.AddAttribute(NumberAttribute(szName));
    while (m_set.FeatureCount() < 40) m_set.AddFeature(BinPoint(1, 1));
  }

  VeskReader& Open() {
    EXPECT_EQ(m_data.Open(m_map), VESK_OK);
    return m_data.Reader();
  }

  FeatureId Id(uint32_t nFeature) const { return m_set.Id(nFeature); }
  static uint32_t ValueOf(const AttrValue* pValue) {
    return dynamic_cast<const Number&>(*pValue).Get();
  }

  MapWriter m_map;
  // Initialised before m_set, so its set comes first in the map. It lists C, B, A, and the keys 0,
  // 1, 2 follow that order; m_set becomes set 1, as in the id {1, 40}.
  const FeatureId m_other = AddNumbers(m_map, "Road", {"C", "B", "A"}, 1);
  SetWriter& m_set = m_map.AddSet({"Road"});
  NumberDataset m_data{kNoCaches};
};

TEST(MaskIds, TakeTwoBytesFrom256MasksOn) {
  for (const uint32_t nMasks : {255, 256, 300}) {
    MapWriter map;
    SetWriter& set = map.AddSet({"Road"});
    for (int i = 0; i < 9; ++i) set.AddAttribute(NumberAttribute(std::to_string(i)));
    // Each feature has its own combination of attributes, given by the bits of its index: feature
    // 5 has 0 and 2, with the values 5 << 0 = 5 and 5 << 2 = 20. Nine attributes are needed
    // because indices from 256 on use bit 8.
    for (uint32_t nMask = 0; nMask < nMasks; ++nMask) {
      set.AddKeylessFeature();
      for (int i = 0; i < 9; ++i) {
        if (nMask >> i & 1) set.Put(nMask, i, EncodeNumber(nMask << i));
      }
    }
    NumberDataset data;
    ASSERT_EQ(data.Open(map), VESK_OK);
    VeskReader& reader = data.Reader();
    EXPECT_EQ(reader.Impl().GetEncodedFeature(set.Id(0)).m_nSize, nMasks == 255 ? 1 : 2);
    for (uint32_t nMask = 0; nMask < nMasks; ++nMask) {
      for (int i = 8; i >= 0; --i) {
        const bool bPresent = nMask >> i & 1;
        ASSERT_EQ(reader.Impl().IsAttrExist(set.Id(nMask), i), bPresent);
        ASSERT_EQ(ReadNumber(reader, set.Id(nMask), std::to_string(i).c_str()),
                  bPresent ? std::optional(nMask << i) : std::nullopt);
      }
    }
  }
}

TEST_F(ReaderAttributes, AnswerNothingForUnknownFeaturesAndKeys) {
  m_set.Put(0, kA, EncodeNumber(1));
  VeskReader& reader = Open();
  // Keys below and beyond the three known ones, a known key that the feature lacks, a set that
  // does not exist, features past the last index, 39, and the default id.
  const std::pair<FeatureId, int> cases[] = {
      {Id(0), -1},     {Id(0), 3},       {Id(0), 128},      {Id(0), INT32_MIN},  {Id(0), kKeyB},
      {{2, 0}, kKeyA}, {{1, 40}, kKeyA}, {{1, ~0u}, kKeyA}, {FeatureId(), kKeyA}};
  for (const auto& [id, nKey] : cases) {
    EXPECT_EQ(reader.GetFeatureAttribute(id, nKey), nullptr);
    EXPECT_FALSE(reader.Impl().IsAttrExist(id, nKey));
    EXPECT_FALSE(reader.Impl().GetAttrPosition(id, nKey).IsValid());
  }
  EXPECT_EQ(reader.Impl().GetAttrValueCache().GetAttrValue(2, kA), nullptr);
  EXPECT_EQ(reader.Impl().GetAttrValueCache().GetAttrValue(1, 3), nullptr);
}

TEST_F(ReaderAttributes, AreDescribedByKey) {
  m_set.Put(0, kA, EncodeNumber(1), {1});
  const VeskReader& reader = Open();
  EXPECT_STREQ(reader.GetAttrTypeName("Road", kKeyA), "Plain Number");
  EXPECT_EQ(reader.GetAttrTypeName("Road", 3), nullptr);
  EXPECT_STREQ(reader.GetAttrEncodingInfo(Id(0), kKeyA).m_szName, "Number");
  EXPECT_EQ(reader.GetAttrEncodingInfo(Id(0), kKeyA).m_nVersion, 0x03000000u);
  EXPECT_EQ(reader.GetAttrEncodingInfo(Id(0), 3).m_nVersion, 0u);
  EXPECT_EQ(reader.CheckAttrIndex("Road", kKeyA), VESK_OK);
  EXPECT_EQ(reader.CheckAttrIndex("Road", kKeyC), VESK_NO_ATTRIBUTE_INDEX);
  EXPECT_EQ(reader.CheckAttrIndex("Stop", kKeyA), VESK_NO_ATTRIBUTE_INDEX);
}

TEST_F(ReaderAttributes, AreReadSeveralAtOnceInAnyOrder) {
  m_set.Put(0, kA, EncodeNumber(500));
  m_set.Put(0, kC, EncodeNumber(6));
  const VeskReader& reader = Open();
  std::vector<int> vKeys = {kKeyC, kNoAttribute, kKeyA, kKeyB, kKeyC};
  vKeys.resize(129, kNoAttribute);
  AttrValue* apValues[129];
  ASSERT_TRUE(reader.GetFeatureAttributes(Id(0), vKeys.data(), 128, apValues));
  EXPECT_EQ(ValueOf(apValues[0]), 6u);
  EXPECT_EQ(ValueOf(apValues[2]), 500u);
  EXPECT_EQ(apValues[4], apValues[0]);
  // Only the two results for C and the one for A are set; B is absent from this feature and the
  // rest is padding.
  EXPECT_EQ(std::count(apValues, apValues + 128, nullptr), 125);
  EXPECT_FALSE(reader.GetFeatureAttributes(Id(0), vKeys.data(), 129, apValues));
  EXPECT_FALSE(reader.GetFeatureAttributes({2, 0}, vKeys.data(), 1, apValues));
}

TEST_F(ReaderAttributes, ReadAtOnceOutlastTheOtherFeaturesThatTheirDecodersRead) {
  m_set.Put(0, kA, EncodeNumber(500));
  m_set.Put(1, kA, EncodeNumber(7));
  // Decoding B reads A of feature 0 after A of feature 1 was asked for. The 7 must survive that
  // read, and B is 1 + 500 = 501.
  m_set.Put(1, kB, EncodeNumber(1, Id(0)));
  const int anKeys[] = {kKeyA, kKeyB};
  AttrValue* apValues[2];
  ASSERT_TRUE(Open().GetFeatureAttributes(Id(1), anKeys, 2, apValues));
  EXPECT_EQ(ValueOf(apValues[0]), 7u);
  EXPECT_EQ(ValueOf(apValues[1]), 501u);
}

TEST_F(ReaderAttributes, AreLostBehindOneThatCannotBeMeasured) {
  m_set.Put(0, kA, EncodeNumber(1));
  // Attributes lie one behind another, and finding one means measuring those before it. B cannot
  // be measured, so C is out of reach, but B's own position is known, as only the 8 bits of A
  // precede it.
  m_set.Put(0, kB, EncodeBadNumber());
  m_set.Put(0, kC, EncodeNumber(3));
  VeskReader& reader = Open();
  EXPECT_EQ(ReadNumber(reader, Id(0), "C"), std::nullopt);
  EXPECT_FALSE(reader.Impl().GetAttrPosition(Id(0), kKeyC).IsValid());
  EXPECT_EQ(reader.Impl().GetAttrPosition(Id(0), kKeyB).m_nBitOffset, 8u);
  EXPECT_EQ(ReadNumber(reader, Id(0), "A"), 1u);
  const int anKeys[] = {kKeyA, kKeyC};
  AttrValue* apValues[2];
  EXPECT_FALSE(reader.GetFeatureAttributes(Id(0), anKeys, 2, apValues));
}

TEST_F(ReaderAttributes, MayReadOtherFeaturesButNotInACircle) {
  m_set.Put(0, kA, EncodeNumber(0, m_other));
  for (uint32_t i = 1; i <= 25; ++i) m_set.Put(i, kA, EncodeNumber(i, Id(i - 1)));
  // 30 and 31 refer to each other, 32 to itself, and 33 leads into the first circle without being
  // part of it.
  m_set.Put(30, kA, EncodeNumber(1, Id(31)));
  m_set.Put(31, kA, EncodeNumber(1, Id(30)));
  m_set.Put(32, kA, EncodeNumber(1, Id(32)));
  m_set.Put(33, kA, EncodeNumber(1, Id(31)));
  m_set.Put(34, kA, EncodeNumber(1, Id(5)));
  VeskReader& reader = Open();
  for (const int nCached : {0, 1}) {
    if (nCached != 0) reader.AddAttrObjectCache("Road", "A", nCached);
    for (const uint32_t nInCircle : {30, 32, 33}) {
      EXPECT_EQ(ReadNumber(reader, Id(nInCircle), "A"), std::nullopt) << nInCircle;
    }
    // Feature 0 takes 3 from m_other and feature i adds i to the one before, so 25 gives 3 + 25 *
    // 26 / 2 = 328. The second round repeats this with a cache that has room for one value.
    EXPECT_EQ(ReadNumber(reader, Id(25), "A"), 3u + 325);
    EXPECT_EQ(ReadNumber(reader, Id(12), "A"), 3u + 78);
    EXPECT_EQ(ReadNumber(reader, Id(2), "A"), 3u + 3);
  }
}

TEST_F(ReaderAttributes, AChainOfReferencesFailsOnlyItselfBeyondItsBound) {
  // Feature i of the chain refers to feature i - 1, so that reading it takes i + 1 links.
  constexpr uint32_t kLongest = DecodeChain::kMaxLinks;
  SetWriter& chain = m_map.AddSet({"Road"});
  chain.AddAttribute(NumberAttribute("A"));
  while (chain.FeatureCount() <= kLongest) chain.AddFeature(BinPoint(1, 1));
  chain.Put(0, 0, EncodeNumber(0));
  for (uint32_t i = 1; i <= kLongest; ++i) chain.Put(i, 0, EncodeNumber(1, chain.Id(i - 1)));
  m_set.Put(0, kA, EncodeNumber(1, Id(1)));
  m_set.Put(1, kA, EncodeNumber(1, Id(0)));
  m_set.Put(2, kA, EncodeNumber(5, chain.Id(3)));
  m_set.Put(3, kB, EncodeNumber(0, chain.Id(kLongest - 1)));
  VeskReader& reader = Open();
  // An object cache does not keep what was refused to a longer chain.
  ASSERT_TRUE(reader.AddAttrObjectCache("Road", "A", 4));
  // B is one link ahead of a chain that already has kLongest links, so it is refused. That same
  // chain, read on its own, must still succeed further down.
  EXPECT_EQ(ReadNumber(reader, Id(3), "B"), std::nullopt);

  // A cursor of the caller's keeps a record pinned throughout.
  const AttrPosition outer = reader.Impl().GetAttrPosition(Id(2), kKeyA);
  const RecordCursor held(&reader, Id(2), nullptr, outer.m_nAddress, outer.m_nBitOffset);
  ASSERT_TRUE(held.Ok());
  const struct {
    FeatureId id;
    std::optional<uint32_t> value;
  } cases[] = {{Id(0), std::nullopt},
               {Id(2), 8},
               {chain.Id(kLongest - 1), kLongest - 1},
               {Id(1), std::nullopt},
               {chain.Id(kLongest), std::nullopt},
               {chain.Id(10), 10},
               {Id(2), 8}};
  // Refused reads stand between good ones, so links they left counted could make a later one fail;
  // feature 2 reads 5 + 3 = 8 both times.
  for (const auto& c : cases) {
    EXPECT_EQ(ReadNumber(reader, c.id, "A"), c.value) << c.id.Index();
  }
  // Finding a value takes measuring, not following its reference, so even a member of a circle has
  // a position.
  EXPECT_TRUE(reader.Impl().GetAttrPosition(Id(1), kKeyA).IsValid());
}

TEST_F(ReaderAttributes, ACursorOutlastsOtherReadsAndEndsWithItsRecord) {
  for (uint32_t i = 0; i < 40; ++i) m_set.Put(i, kA, BitWriter().U8(i).U8(100 + i));
  VeskReader& reader = Open();
  const FilePosition nAddress = reader.Impl().GetAttrPosition(Id(5), kKeyA).m_nAddress;
  RecordCursor in(&reader, Id(5), nullptr, nAddress, 0);
  EXPECT_EQ(in.U8(), 5);
  const RecordPlace middle = in.Place();
  for (uint32_t i = 0; i < 40; ++i) reader.GetFeatureAttribute(Id(i), kKeyA);
  reader.SetCacheSize(0, 0, 0, 0, 128);
  EXPECT_EQ(in.U8(), 105);
  EXPECT_EQ(in.BitsRead(), 16);
  // Both bytes are used up, so one more bit fails the cursor, which BitsRead shows as -1.
  in.Flag();
  EXPECT_EQ(in.BitsRead(), -1);

  EXPECT_EQ(RecordCursor(&reader, middle).U8(), 105);
  EXPECT_EQ(RecordCursor(&reader, Id(5), nullptr, nAddress + 1, 0).U8(), 105);
  // A cursor may start at the second byte of the value, but neither before the record nor past its
  // end.
  EXPECT_FALSE(RecordCursor(&reader, Id(5), nullptr, nAddress - 1, 0).Ok());
  EXPECT_FALSE(RecordCursor(&reader, Id(5), nullptr, nAddress + 3, 0).Ok());
}

TEST_F(ReaderAttributes, AnObjectCacheReusesTheValueReadLongestAgo) {
  for (const uint32_t i : {10, 11, 12}) m_set.Put(i, kA, EncodeNumber(i));
  VeskReader& reader = Open();
  EXPECT_TRUE(reader.AddAttrObjectCache("Road", "A", 2));
  // Accepted, but the first size stays: with room for 9, reading 12 below would not have to reuse
  // an object.
  EXPECT_TRUE(reader.AddAttrObjectCache("Road", "A", 9));
  EXPECT_TRUE(reader.AddAttrObjectCache("Road", "Unknown", 2));
  EXPECT_FALSE(reader.AddAttrObjectCache("Road", nullptr, 2));
  const auto read = [&](uint32_t i) { return reader.GetAttribute<Number>(Id(i), kKeyA); };

  // Reading 10 again makes 11 the oldest, so 12 takes over the object of 11, and reading 11 then
  // takes over that of 10. A pointer kept from an earlier read can thus come to show another
  // feature's value.
  const Number* pFirst = read(10);
  const Number* pSecond = read(11);
  EXPECT_EQ(read(10), pFirst);
  EXPECT_EQ(read(12), pSecond);
  EXPECT_EQ(pFirst->Get(), 10u);
  EXPECT_EQ(pFirst->GetDecodeCount(), 1);
  EXPECT_EQ(read(11), pFirst);
  EXPECT_EQ(pFirst->Get(), 11u);

  // Features without the attribute give null, asked once or twice, and 12 must still read
  // correctly afterwards.
  for (const uint32_t nAbsent : {0, 0, 1}) EXPECT_EQ(read(nAbsent), nullptr);
  EXPECT_EQ(ReadNumber(reader, Id(12), "A"), 12u);
}

TEST_F(ReaderAttributes, AnObjectCacheWithoutRoomChangesNothing) {
  m_set.Put(0, kA, EncodeNumber(4));
  VeskReader& reader = Open();
  EXPECT_TRUE(reader.AddAttrObjectCache("Road", "A", 0));
  EXPECT_EQ(ReadNumber(reader, Id(0), "A"), 4u);
}

}  // namespace
}  // namespace test
