/*
 * Checks a code that stores a target id relative to a reference id. A mapping predicts the index
 * in one target set from the index of the reference, and a record holds the delta from that
 * prediction and the slot that selects the mapping. Some tables and records are assembled by hand,
 * which ties encoder and decoder to a fixed layout. An encoder is given its pairs first, then
 * builds its code and only then writes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "support/utility/code_writers.h"
#include "utility/codec/feat_id_decoder.h"
#include "utility/codec/feat_id_encoder.h"

namespace test {
namespace {

std::vector<FeatIdWriter::Link> RandomLinks(uint16_t nTargetSets) {
  std::mt19937 random(nTargetSets);
  std::vector<FeatIdWriter::Link> vLinks;
  for (uint32_t i = 0; i < 3000; ++i) {
    const uint32_t nTarget = i % 100 == 0 ? random() : 3 * i + random() % 50;
    vLinks.emplace_back(FeatureId(1, i), FeatureId(i % nTargetSets, nTarget));
  }
  return vLinks;
}

TEST(FeatIndexMapping, PredictsWithWrappingDifferenceAndSaturation) {
  const struct {
    float fSlope;
    FeatureId reference;
    uint32_t nPredicted;
  } cases[] = {
      {2.5f, {1, 103}, 1007},           {2.5f, {7, 103}, 103},   {2.5f, {1, 99}, UINT32_MAX},
      {0.5f, {1, 98}, 2147484647},      {0.7f, {1, 110}, 1006},  {-20.f, {1, 200}, 0},
      {INFINITY, {1, 101}, UINT32_MAX}, {INFINITY, {1, 100}, 0}, {NAN, {1, 101}, 0},
  };
  // The prediction is 1000 + slope * (index - 100), cut to an integer. Index 98 wraps to a
  // difference of 4294967294, half of which plus 1000 is 2147484647. A reference in set 7, the
  // mapping's own, predicts its own index.
  for (const auto& c : cases) {
    EXPECT_EQ((FeatIndexMapping{7, 0, 100, 1000, c.fSlope}.Predict(c.reference)), c.nPredicted)
        << c.fSlope << " at " << c.reference.Index();
  }
}

TEST(FeatIdEncoder, GivesALonePairTheSlopeOneAndNoSlotTable) {
  const FeatIdWriter writer({{FeatureId(1, 40), FeatureId(2, 0x7FFFFFFE)}});
  const Bytes deltas = GroupWriter({1, -1}).Table();
  BitWriter expected;
  // The second word has the number of mappings in its top byte and the size of the slot table,
  // here 0, in its low 23 bits.
  expected.U32(deltas.size()).U32(1 << 24);
  expected.U16(2).U16(0).U32(40).U32(0x7FFFFFFD).U32(0x3F800000).Append(deltas);
  EXPECT_EQ(writer.Table(), expected.Data());
}

TEST(FeatIdDecoder, ReadsTheDeltaBeforeTheSlot) {
  const HuffmanWriter<uint32_t> slots({0, 1, 2});
  const GroupWriter deltas({-4, -1, 6});
  BitWriter stream;
  stream.U32(deltas.Table().size()).Bits(slots.Table().size(), 23).Flag(true).U8(2);
  stream.U16(3).U16(0).U32(0).U32(0).U32(0);
  stream.U16(9).U16(0).U32(10).U32(500).U32(0x40000000);
  stream.Append(slots.Table()).Append(deltas.Table());
  const FeatIdDecoder decoder(stream.Data().data(), stream.Data().size());

  BitWriter out;
  // Slot 1 predicts 500 + 2 * (20 - 10) = 520, and the delta -4 gives 516. Slot 0 belongs to the
  // set of the reference, so 20 + 6 = 26. Slot 2 has a code but no mapping.
  slots.Write(deltas.Write(out, -4), 1);
  slots.Write(deltas.Write(out, 6), 0);
  slots.Write(deltas.Write(out, 6), 2);
  BitCursor in(out.Data().data(), out.Data().size());
  EXPECT_EQ(decoder.Read(in, {3, 20}), FeatureId(9, 516));
  EXPECT_EQ(decoder.Read(in, {3, 20}), FeatureId(3, 26));
  EXPECT_EQ(decoder.BitSize(in.Data(), in.Position()), kUncodableBits);
  EXPECT_FALSE(decoder.Read(in, {3, 20}).IsValid());
  EXPECT_FALSE(in.Ok());
}

TEST(FeatIdDecoder, ReadsBackWhatWasEncoded) {
  const std::vector<FeatIdWriter::Link> vOneReference = {
      {{1, 5}, {2, 10}}, {{1, 5}, {2, 90}}, {{1, 5}, {3, 7}}, {{1, 5}, {3, 7}}};
  for (const auto& vLinks : {RandomLinks(1), RandomLinks(2), RandomLinks(64), vOneReference}) {
    const FeatIdWriter writer(vLinks);
    BitWriter out;
    for (const auto& [reference, target] : vLinks) writer.Write(out, reference, target);
    const Bytes record = out.Data();

    const FeatIdDecoder decoder(writer.Table().data(), writer.Table().size());
    size_t nPosition = 0;
    for (const auto& [reference, target] : vLinks) {
      FeatureId decoded;
      const size_t nBits = decoder.FromBits(record.data(), nPosition, reference, decoded);
      ASSERT_EQ(decoded, target);
      ASSERT_EQ(decoder.BitSize(record.data(), nPosition), nBits);
      nPosition += nBits;
    }
    EXPECT_EQ(nPosition, out.BitCount());
  }
}

TEST(FeatIdDecoder, RefusesTruncatedStreamsAndTooManySets) {
  Bytes stream = FeatIdWriter(RandomLinks(2)).Table();
  FeatIdDecoder decoder;
  for (size_t nSize = 0; nSize < stream.size(); ++nSize) {
    const Bytes part(stream.begin(), stream.begin() + nSize);
    ASSERT_FALSE(decoder.Init(part.data(), nSize)) << nSize;
  }
  // Byte 7 holds the number of mappings, of which 64 are still accepted.
  stream[7] = 65;
  EXPECT_FALSE(decoder.Init(stream.data(), stream.size()));
  EXPECT_EQ(decoder.BitSize(stream.data(), 0), kUncodableBits);
}

TEST(FeatIdEncoder, RefusesWhatItCannotStore) {
  FeatIdEncoder encoder;
  for (uint16_t nSet = 0; nSet < 2; ++nSet) encoder.AddFeatureID({1, 5}, {nSet, 6});
  ASSERT_TRUE(encoder.BuildCode());
  Bytes room(4096);
  EXPECT_EQ(encoder.ToBits({1, 5}, {2, 6}, room.data(), 0), kUncodableBits);
  EXPECT_EQ(encoder.ToBits({1, 5}, {1, 99}, room.data(), 0), kUncodableBits);

  size_t nNeeded = room.size();
  ASSERT_TRUE(encoder.Output(room.data(), nNeeded));
  // The header takes 8 bytes and the two mappings 16 each, so 39 and 41 end one byte before and
  // after the last mapping.
  for (size_t nSize : {size_t{7}, size_t{39}, size_t{41}, nNeeded - 1}) {
    EXPECT_FALSE(encoder.Output(Bytes(nSize).data(), nSize)) << nSize;
  }

  // Together with the two sets from above this makes 65, which fails only when the stream is
  // written.
  for (uint16_t nSet = 2; nSet < 65; ++nSet) encoder.AddFeatureID({1, 5}, {nSet, 6});
  ASSERT_TRUE(encoder.BuildCode());
  size_t nSize = room.size();
  EXPECT_FALSE(encoder.Output(room.data(), nSize));
}

}  // namespace
}  // namespace test
