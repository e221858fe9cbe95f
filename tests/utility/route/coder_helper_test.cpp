/*
 * Checks the helpers that store route values at any bit offset: turn angles, attribute words,
 * restriction lists, and edge ids coded relative to a reference id. Each helper returns the number
 * of bits it used, and the writing, reading and measuring forms must agree on it. Ids need a
 * table, which IdCodec builds with an encoder and hands to a decoder.
 */
#include "utility/route/coder_helper.h"

#include <gtest/gtest.h>

#include "support/common/bit_writer.h"
#include "utility/codec/feat_id_encoder.h"

namespace test {
namespace {

constexpr FeatureId kOwn(1, 100);

struct IdCodec {
  explicit IdCodec(const std::vector<std::pair<FeatureId, FeatureId>>& vLinks) {
    for (const auto& [reference, target] : vLinks) m_encoder.AddFeatureID(reference, target);
    size_t nSize = m_table.size();
    // The order of the && chain matters: the code must be built before it is put out, and the
    // table filled before the decoder reads it.
    EXPECT_TRUE(m_encoder.BuildCode() && m_encoder.Output(m_table.data(), nSize) &&
                m_decoder.Init(m_table.data(), nSize));
  }

  Bytes m_table = Bytes(1000);
  FeatIdEncoder m_encoder;
  FeatIdDecoder m_decoder;
};

// A code is the angle * 64 / 360, rounded, modulo 64. For 357 that is 63.47, so 63, which reads
// back as 354.4, so 354; for 358 it is 63.64, which rounds to 64 and wraps to 0.
TEST(CoderHelper, RoundsAnglesToSixBitsAndLeavesTheirNeighbours) {
  const struct {
    int nAngle;
    uint32_t nCode;
    int nReadBack;
  } cases[] = {{90, 16, 90}, {3, 1, 6}, {2, 0, 0}, {357, 63, 354}, {358, 0, 0}};
  for (const auto& c : cases) {
    // All bits start as ones, so a helper that touched the five bits on either side would show.
    Bytes stored(2, 0xFF);
    EXPECT_EQ(CoderHelper::TurnCostToBits(c.nAngle, stored.data(), 5), 6u);
    EXPECT_EQ(stored, BitWriter().Bits(31, 5).Bits(c.nCode, 6).Bits(31, 5).Data());
    int nAngle = -1;
    EXPECT_EQ(CoderHelper::TurnCostFromBits(stored.data(), 5, nAngle), 6u);
    EXPECT_EQ(nAngle, c.nReadBack);
  }
}

TEST(CoderHelper, StoresWordsAnywhereAndListsOnAByteBoundary) {
  Bytes stored(9);
  stored[0] = 1;
  // A list starts on the next byte: from bit 33 that is 7 bits of padding, plus 32 for the one
  // word, hence 39. The padding is part of the returned size.
  EXPECT_EQ(CoderHelper::RestToBits(stored.data(), 33, {{1, 1, 0, 0}}), 39u);
  const auto word = WordFromNumber<BaseEdgeCombinedAttrsEx>(0x89ABCDEF);
  EXPECT_EQ(CoderHelper::CombinedAttrToBits(word, stored.data(), 1), 32u);
  EXPECT_EQ(CoderHelper::WriteOneBitToBuffer(stored.data(), 0, 2), 1u);
  EXPECT_EQ(stored, BitWriter().Flag(false).U32(0x89ABCDEF).Align().U32(0b101).Data());

  BaseEdgeCombinedAttrsEx wordRead;
  CoderHelper::CombinedAttrFromBits(stored.data(), 1, wordRead);
  EXPECT_EQ(WordToNumber(wordRead), 0x89ABCDEF);
  // The three old entries must go, as the count passed in decides the size of the list.
  RestrictionList vList(3);
  EXPECT_EQ(CoderHelper::RestFromBits(stored.data(), 33, vList, 1), 39u);
  ASSERT_EQ(vList.size(), 1u);
  EXPECT_EQ(WordToNumber(vList[0]), 0b101u);
}

TEST(CoderHelper, ReadsBackEdgesAndReportsIdsWithoutACode) {
  const IdCodec codec({{kOwn, {1, 90}}, {kOwn, {2, 7}}, {{1, 101}, {1, 300}}});
  for (const DirectedEdgeId edge : {DirectedEdgeId({1, 90}, 1), DirectedEdgeId({2, 7}, 0)}) {
    Bytes stored(4);
    const size_t nBits = CoderHelper::DownlinkToBits(edge, stored.data(), 3, codec.m_encoder, kOwn);
    DirectedEdgeId read;
    EXPECT_EQ(CoderHelper::DownlinkFromBits(stored.data(), 3, read, codec.m_decoder, kOwn), nBits);
    EXPECT_EQ(CoderHelper::GetDownlinkBitSize(stored.data(), 3, codec.m_decoder), nBits);
    EXPECT_EQ(read, edge);
  }
  BYTE byte = 0;
  // An id without a code counts as 128 bits, on top of 1 bit for the direction or 3 for the
  // status. Such a size is the only sign of failure here.
  EXPECT_EQ(CoderHelper::ConnFeatIdToBits({{9, 9}, 1}, &byte, 0, codec.m_encoder, kOwn), 129u);
  EXPECT_EQ(CoderHelper::UpLinkToBits({1, {9, 9}}, &byte, 0, codec.m_encoder, kOwn), 131u);
}

TEST(CoderHelper, WritesAnUpLinkWhoseIdTakesNoBits) {
  const UpLink upLink = {5, {3, 40}};
  // With a single link there is nothing to tell apart, so the id takes no bits and just the three
  // bits of the status are stored.
  const IdCodec codec({{kOwn, upLink.m_id}});
  BYTE byte = 0;
  EXPECT_EQ(CoderHelper::UpLinkToBits(upLink, &byte, 2, codec.m_encoder, kOwn), 3u);
  EXPECT_EQ(CoderHelper::GetUpLinkBitSize(&byte, 2, codec.m_decoder), 3u);
  UpLink read;
  EXPECT_EQ(CoderHelper::UpLinkFromBits(&byte, 2, read, codec.m_decoder, kOwn), 3u);
  EXPECT_EQ(read.m_nStatus, 5);
  EXPECT_EQ(read.m_id, upLink.m_id);
}

}  // namespace
}  // namespace test
