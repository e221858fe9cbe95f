// A feature id as one code of the feature-id codec, which is all the common data.
#pragma once

#include "plugin/base/code_table.h"
#include "plugin/common_attr/feature_id_impl.h"
#include "utility/codec/feat_id_decoder.h"

// Every table of this encoding, and of the coded lists of ids, is smaller.
constexpr uint32_t kFeatureIdTableBytesLimit = 0x3C000;

class VeskFeatIdV1Impl;

class VeskFeatIdV1 final : public FeatureIdValue {
 public:
  VeskFeatIdV1(VeskReader* pReader, const VeskFeatIdV1Impl& plugin)
      : FeatureIdValue(pReader), m_plugin(plugin) {}

  // Takes the feature's "Ad Id".
  VESK_RESULT_CODE FromFeature(FeatureId id) override;

 private:
  int Decode(RecordCursor& in) override;

  const VeskFeatIdV1Impl& m_plugin;
};

class VeskFeatIdV1Impl final : public Encoding<VeskFeatIdV1Impl, VeskFeatIdV1> {
 public:
  static constexpr EncodingId kId{"FeatureId", 0x03010000};

  FeatureId Decode(RecordCursor& in) const { return m_ids->Read(in, in.Feature()); }
  void Reset() { m_ids.Reset(); }

 private:
  int Measure(RecordCursor& in) const override;
  int Load(CommonDataReader& in) override;

  CodeTable<FeatIdDecoder> m_ids;
};
