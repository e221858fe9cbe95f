// A list of feature ids as a Huffman-coded count and that many codes of the feature-id codec. The
// common data is the table of counts and then the codec, each behind a 32-bit size.
#pragma once

#include "plugin/base/code_table.h"
#include "plugin/geocode_attr/multi_feature_ids_impl.h"
#include "utility/codec/feat_id_decoder.h"
#include "utility/codec/huffman_decoder.h"

class VeskMultiFeatIdsImplV2;

class VeskMultiFeatIdsV2 final : public FeatureIdList {
 public:
  VeskMultiFeatIdsV2(VeskReader* pReader, const VeskMultiFeatIdsImplV2& plugin)
      : FeatureIdList(pReader), m_plugin(plugin) {}

  int ToVesk(OutputStream*) const override { return 0; }
  // Takes the feature's "Rd Ids".
  VESK_RESULT_CODE FromFeature(FeatureId id) override;

 private:
  int Decode(RecordCursor& in) override;

  const VeskMultiFeatIdsImplV2& m_plugin;
};

class VeskMultiFeatIdsImplV2 final : public Encoding<VeskMultiFeatIdsImplV2, VeskMultiFeatIdsV2> {
 public:
  static constexpr EncodingId kId{"MultiFeatureIds", 0x03010100};
  static constexpr uint32_t kMaxIds = 511;

  // The length of a list; 0, and a failed cursor, when it is above kMaxIds.
  uint32_t DecodeIdNum(BitCursor& in) const;
  FeatureId DecodeId(RecordCursor& in) const { return m_ids->Read(in, in.Feature()); }
  void Reset();

 private:
  int Measure(RecordCursor& in) const override;
  int Load(CommonDataReader& in) override;

  CodeTable<HuffmanDecoder<uint32_t>> m_counts;
  CodeTable<FeatIdDecoder> m_ids;
};
